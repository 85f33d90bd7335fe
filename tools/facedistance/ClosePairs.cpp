// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosePairs.h"

#include <QMap>
#include <QTextStream>

#include <algorithm>

namespace {

// Sorts close pairs of faces into groups and reports on them. The constructor does the work: it
// collects the values of each part, files each pair under its exemption() text or else its
// differs() text, and keeps counts and the closest pairs for each group. A second pass has where()
// describe those closest pairs, then the groups are sorted with the exempt ones last. failures(),
// unexplained() and table() just read the sorted result. The value lists must be filled first,
// because differs() and where() take their order from them.
QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString quotedList(const QStringList &values)
{
    QStringList shown;
    for (const QString &value : values)
        shown << quoted(value);
    return shown.join(QLatin1Char(' '));
}

} // namespace

// The pairs hold indexes into distance.answers(), so both must come from the same object. The
// distance is kept by reference and has to outlive this one.
ClosePairs::ClosePairs(const FaceDistance &distance, const QVector<FaceDistance::Pair> &pairs,
                       int failBelow, int aimBelow, const QHash<QString, QString> &reasons)
    : m_distance(distance), m_failBelow(failBelow), m_aimBelow(aimBelow)
{
    // Values are kept in the order they first appear among the answers; that order is what "first"
    // means in every group's text.
    for (const FaceAnswer &answer : distance.answers())
        for (int part = 0; part < FaceAnswer::Parts; ++part)
            if (!m_values[part].contains(answer.part(part)))
                m_values[part] << answer.part(part);

    // Each group's closest pairs, for what they share.
    QMap<QString, QVector<FaceDistance::Pair>> closestPairs;
    // A map sorted by key hands the groups over in text order, so groups that tie in the stable
    // sort below come out the same on each run.
    QMap<QString, Group> groups;
    for (const FaceDistance::Pair &pair : pairs) {
        const FaceAnswer &a = distance.answers()[pair.first];
        const FaceAnswer &b = distance.answers()[pair.second];
        const QString why = exemption(a, b);
        // An exemption replaces the list of values as the key, so all pairs it covers fall into
        // one group, whichever eyes they have.
        const QString key = why.isEmpty() ? differs(a, b) : why;
        auto found = groups.find(key);
        if (found == groups.end()) {
            Group group;
            group.differs = key;
            group.exempt = !why.isEmpty();
            // Starting from this pair's own distance lets it pass the equality test below, so a
            // group has at least one closest pair.
            group.closest = pair.pixels;
            group.reason = reasons.value(key);
            found = groups.insert(key, group);
        }
        Group &group = *found;
        // Each comparison adds 0 or 1. With limits of 10 and 20, a pair at 8 pixels counts in
        // both, one at 15 only under the aim.
        group.failing += pair.pixels < failBelow;
        group.belowAim += pair.pixels < aimBelow;
        QVector<FaceDistance::Pair> &closest = closestPairs[key];
        // A smaller distance discards the pairs kept so far, and ties are added: distances 12, 9,
        // 9, 11 leave the two pairs at 9.
        if (pair.pixels < group.closest) {
            group.closest = pair.pixels;
            closest.clear();
        }
        if (pair.pixels == group.closest)
            closest.append(pair);
    }
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const FaceDistance::Pair &first = closestPairs[group.key()].first();
        const FaceAnswer &a = distance.answers()[first.first];
        const FaceAnswer &b = distance.answers()[first.second];
        group->example = a.text() + QStringLiteral("  ") + b.text();
        group->where = where(closestPairs[group.key()], a, b);
        m_groups.append(*group);
    }
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const Group &x, const Group &y) {
        // When just one of the two is exempt, the other comes first whatever its distance; table()
        // relies on this.
        if (x.exempt != y.exempt)
            return y.exempt;
        return x.closest < y.closest;
    });
}

QString ClosePairs::exemption(const FaceAnswer &a, const FaceAnswer &b)
{
    // Past this point only the eyes can differ; a pair that also differs in nose, mouth or colour
    // is never exempt.
    if (a.nose != b.nose || a.mouth != b.mouth || a.code != b.code)
        return QString();
    if (a.nose == QLatin1String("$"))
        return QStringLiteral("any eyes under the mask of nose \"$\"");
    // Either answer may hold the closed eyes, as the order within a pair carries no meaning. "|-("
    // and ":-(" are exempt, while the same eyes with the mouth ")" are not.
    const bool closedAndDots = (a.eyes == QLatin1String("|") && b.eyes == QLatin1String(":"))
                               || (a.eyes == QLatin1String(":") && b.eyes == QLatin1String("|"));
    if (a.mouth == QLatin1String("(") && closedAndDots)
        return QStringLiteral("eyes \"|\" / \":\" under the frown's own dots, mouth \"(\"");
    return QString();
}

QString ClosePairs::differs(const FaceAnswer &a, const FaceAnswer &b) const
{
    QStringList parts;
    for (int part = 0; part < FaceAnswer::Parts; ++part) {
        // Only the parts that differ enter the text, so all pairs of a group differ in the same
        // parts. Eyes ";" and ":" with all else equal give: eyes ";" / ":", in value order.
        if (a.part(part) == b.part(part))
            continue;
        // Under the mask the eyes do not show, so which eyes differ tells nothing.
        if (part == 0 && a.nose == QLatin1String("$") && b.nose == a.nose) {
            // Reached when another part differs as well, since pairs that differ in the masked
            // eyes alone were already exempted by the constructor.
            parts << QStringLiteral("eyes under the mask");
            continue;
        }
        // In the order of the draw's values, so that a group reads the same whichever comes first.
        QString one = a.part(part), other = b.part(part);
        if (m_values[part].indexOf(one) > m_values[part].indexOf(other))
            std::swap(one, other);
        parts << QStringLiteral("%1 %2 / %3")
                     .arg(QLatin1String(FaceAnswer::partName(part)), quoted(one), quoted(other));
    }
    return parts.join(QStringLiteral(", "));
}

QString ClosePairs::where(const QVector<FaceDistance::Pair> &pairs, const FaceAnswer &first,
                          const FaceAnswer &second) const
{
    QStringList shared;
    for (int part = 0; part < FaceAnswer::Parts; ++part) {
        // One pair is enough to tell which parts are shared, because the pairs of a group differ
        // in the same parts. For a shared part both answers have the same value, so the loop below
        // reads just the first.
        if (first.part(part) != second.part(part))
            continue;
        QStringList seen;
        for (const FaceDistance::Pair &pair : pairs) {
            const QString &value = m_distance.answers()[pair.first].part(part);
            if (!seen.contains(value))
                seen << value;
        }
        QStringList missing;
        for (const QString &value : m_values[part])
            if (!seen.contains(value))
                missing << value;
        const QString name = QLatin1String(FaceAnswer::partName(part));
        // The shorter wording wins: with 7 values and 5 seen, the 2 missing are named after "but";
        // with 4 values and 2 seen, the missing are not fewer than the seen, so the seen are
        // listed.
        if (missing.isEmpty())
            shared << QStringLiteral("any %1").arg(name);
        else if (missing.size() <= 3 && missing.size() < seen.size())
            shared << QStringLiteral("any %1 but %2").arg(name, quotedList(missing));
        else {
            // The values were gathered in the order of the pairs; sorting by draw order keeps the
            // text independent of that.
            std::sort(seen.begin(), seen.end(), [&](const QString &x, const QString &y) {
                return m_values[part].indexOf(x) < m_values[part].indexOf(y);
            });
            shared << QStringLiteral("%1 %2").arg(name, quotedList(seen));
        }
    }
    return shared.join(QStringLiteral(", "));
}

int ClosePairs::failures() const
{
    int count = 0;
    for (const Group &group : m_groups)
        if (!group.exempt)
            count += group.failing;
    return count;
}

int ClosePairs::unexplained() const
{
    return int(std::count_if(m_groups.begin(), m_groups.end(), [this](const Group &group) {
        // A group whose closest pair is under the failure limit is left out even without a reason,
        // since failures() already counts that pair.
        return !group.exempt && group.closest >= m_failBelow && group.closest < m_aimBelow
               && group.reason.isEmpty();
    }));
}

QString ClosePairs::table() const
{
    QString text;
    QTextStream out(&text);
    out << "Faces of different answers, in pixels that differ at 1x (32 x 32), closest first\n";
    out << QStringLiteral("%1 %2 %3  %4\n")
               .arg(QStringLiteral("closest"), 7)
               .arg(QStringLiteral("<%1").arg(m_failBelow), 6)
               .arg(QStringLiteral("<%1").arg(m_aimBelow), 6)
               .arg(QStringLiteral("what differs; where the closest pairs are; one of them"));
    // One flag is enough for the heading, because the exempt groups stand together at the end.
    bool exemptShown = false;
    for (const Group &group : m_groups) {
        if (group.exempt && !exemptShown) {
            out << "Exempt, meant to look alike:\n";
            exemptShown = true;
        }
        // The three texts go into one arg() call, which fills them in together; chained calls
        // could take a "%" and digit inside a text for a place marker.
        out << QStringLiteral("%1 %2 %3  %4; %5; %6\n")
                   .arg(group.closest, 7)
                   .arg(group.failing, 6)
                   .arg(group.belowAim, 6)
                   .arg(group.differs, group.where, group.example);
        // The same range as in unexplained(), so each "NO REASON WRITTEN" line matches one group
        // in the closing count. The 23 blanks reach the text column: widths 7, 6 and 6, two single
        // blanks and a double one.
        if (!group.exempt && group.closest >= m_failBelow && group.closest < m_aimBelow)
            out << QStringLiteral("%1%2\n")
                       .arg(QString(23, QLatin1Char(' ')),
                            group.reason.isEmpty() ? QStringLiteral("NO REASON WRITTEN")
                                                   : QStringLiteral("why: ") + group.reason);
    }
    out << QStringLiteral("%1 pairs under %2 pixels that no exemption covers, %3 groups under %4 "
                          "without a reason\n")
               .arg(failures())
               .arg(m_failBelow)
               .arg(unexplained())
               .arg(m_aimBelow);
    return text;
}
