// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerSheet.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace AnswerSheet {

namespace {

// Reads, writes and scores the texts of a blind matching test. The key says which description each
// picture truly shows; the answer sheet starts as a list of pictures and comes back with a
// description and a fit on each line. Scoring joins the two by picture name, and the verdict and
// the report both work from that score. The key is parsed strictly by tabs and the answers
// loosely, but in both the first bad line ends the parsing with a numbered error and no result.
QStringList fields(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;|]+"));
    // A run of separators counts as one, so "face-00.png, T3 | 4" gives three fields.
    return line.trimmed().split(separators, Qt::SkipEmptyParts);
}

bool isComment(const QString &line)
{
    const QString trimmed = line.trimmed();
    // Blank lines count as comments, so the empty piece after a final newline is passed over.
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

int partOrder(const QString &part)
{
    static const QStringList order{QStringLiteral("eyes"), QStringLiteral("head"),
                                   QStringLiteral("mouth")};
    // An unknown part gives -1, which parseKey() uses to reject a line; report() sorts by the same
    // number.
    return order.indexOf(part);
}

} // namespace

QString formatKey(const QVector<KeyLine> &key, quint32 seed)
{
    QString text;
    QTextStream out(&text);
    // Both heading lines begin with '#', so parseKey() skips them when it reads this text back.
    out << "# The key of a blind run, seed " << seed << ". Never show it to an observer.\n"
        << "# picture\tdescription\tpart\tcharacter\n";
    for (const KeyLine &line : key)
        out << line.picture << '\t' << line.id << '\t' << line.part << '\t' << line.character
            << '\n';
    return text;
}

std::optional<QVector<KeyLine>> parseKey(const QString &text, QString *error)
{
    QVector<KeyLine> key;
    int number = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Skipped lines are counted too, so the number in an error matches the line in an editor.
        ++number;
        if (isComment(line))
            continue;
        // Tabs only: the character may be ',' or '|'.
        const QStringList cells = line.split(QLatin1Char('\t'));
        // The line is split untrimmed and a cell is refused only when empty, so a space can stand
        // as the character.
        if (cells.size() != 4 || cells[0].isEmpty() || cells[1].isEmpty() || cells[3].isEmpty()
            || partOrder(cells[2]) < 0) {
            if (error)
                *error = QStringLiteral("key line %1: want picture, id, part and character, "
                                        "tab-separated").arg(number);
            return std::nullopt;
        }
        key.append({cells[0], cells[1], cells[2], cells[3]});
    }
    // A key without pictures must fail here: passes() finds nothing wrong in a score that has no
    // rows.
    if (key.isEmpty()) {
        if (error)
            *error = QStringLiteral("the key holds no picture");
        return std::nullopt;
    }
    return key;
}

QString emptySheet(const QStringList &pictures, const QString &ids)
{
    QString text;
    QTextStream out(&text);
    // The instructions are comments to parseAnswers(), so the sheet can be returned with them in
    // place. The range of 1 to 5 is plain text here, while the parser checks LowestFit and
    // HighestFit, so a change to one must be made to the other.
    out << "# Answer sheet.\n"
        << "# Each picture is the starting face (start.png) with one part changed: the eyes, the\n"
        << "# head or the mouth. For each picture, write on its line:\n"
        << "#   - the id of the description that it shows (descriptions.txt: " << ids << ");\n"
        << "#   - how plainly it looks like that description at first glance: 1 (it does not look\n"
        << "#     like it) to 5 (plainly it, at first glance);\n"
        << "#   - if you like, after a '#', a few words on what you saw.\n"
        << "# Give your own reading of each picture: a description may be used more than once,\n"
        << "# if that is what you see. Example:  face-00.png  T3  4\n"
        << "#\n"
        << "# picture      description  fit\n";
    for (const QString &picture : pictures)
        out << picture << '\n';
    return text;
}

std::optional<QVector<Answer>> parseAnswers(const QString &text, QString *error)
{
    QVector<Answer> answers;
    int number = 0;
    // Taken by value because the remark is cut off the line below.
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++number;
        if (isComment(line))
            continue;
        // "face-00.png T3 4 # round eyes" keeps its first three fields. A line that starts with
        // '#' was already skipped above.
        const int remark = line.indexOf(QLatin1Char('#'));
        if (remark >= 0)
            line.truncate(remark);
        const QStringList cells = fields(line);
        if (cells.size() > 3) {
            if (error)
                *error = QStringLiteral("answer line %1: want picture, description and fit")
                             .arg(number);
            return std::nullopt;
        }
        Answer answer;
        // value() gives an empty string for a missing field, so a line with only a picture, or
        // without a fit, is accepted as an unfinished answer.
        answer.picture = cells.value(0);
        // Observers may type t3 for T3. The comparison in score() is exact, so ids in the key must
        // be upper case to be matched.
        answer.id = cells.value(1).toUpper();
        if (cells.size() == 3) {
            bool ok = false;
            answer.fit = cells[2].toInt(&ok);
            if (!ok || answer.fit < LowestFit || answer.fit > HighestFit) {
                if (error)
                    *error = QStringLiteral("answer line %1: the fit is a whole number from %2 "
                                            "to %3").arg(number).arg(LowestFit).arg(HighestFit);
                return std::nullopt;
            }
        }
        answers.append(answer);
    }
    return answers;
}

Score score(const QVector<KeyLine> &key, const QVector<Answer> &answers)
{
    Score result;
    QHash<QString, Answer> byPicture;
    QSet<QString> known;
    for (const KeyLine &line : key)
        known.insert(line.picture);
    for (const Answer &answer : answers) {
        // The first answer for a picture stands. A repeat, or a name the key does not have,
        // becomes a stray, and one stray is enough to fail the run.
        if (!known.contains(answer.picture) || byPicture.contains(answer.picture))
            result.strays << answer.picture;
        else
            byPicture.insert(answer.picture, answer);
    }
    for (const KeyLine &line : key) {
        // A picture nobody answered gets a default Answer, and the test for an empty id keeps it
        // from matching. Each key line yields one row, so the totals count unanswered pictures as
        // well.
        const Answer answer = byPicture.value(line.picture);
        Scored row{line, answer.id, answer.fit, !answer.id.isEmpty() && answer.id == line.id};
        result.matched += row.matched ? 1 : 0;
        result.rows << row;
    }
    return result;
}

bool passes(const Score &score)
{
    // One misread picture, one low fit or one stray line fails the whole run.
    return score.strays.isEmpty()
        && std::all_of(score.rows.begin(), score.rows.end(), [](const Scored &row) {
               return row.matched && row.fit >= PassingFit;
           });
}

QString report(const Score &score)
{
    QVector<Scored> rows = score.rows;
    // Sorts a copy, leaving the score in key order. The stable sort keeps that order within each
    // part.
    std::stable_sort(rows.begin(), rows.end(), [](const Scored &a, const Scored &b) {
        return partOrder(a.truth.part) < partOrder(b.truth.part);
    });
    QString text;
    QTextStream out(&text);
    out << "matched " << score.matched << " of " << score.rows.size() << '\n';
    // A match with a low fit counts in the first total but not in this one: of 10 pictures with 9
    // matched, one of them weakly, the report says 9 and then 8.
    int fitting = 0;
    for (const Scored &row : rows)
        fitting += row.matched && row.fit >= PassingFit ? 1 : 0;
    out << "matched with a fit of " << PassingFit << " or more: " << fitting << " of "
        << score.rows.size() << "\n\n";
    out << "part\tchar\tpicture\tkey\tanswer\tfit\n";
    // MISREAD follows the answer after a space, not a tab, so the fit stays in its column. An
    // unanswered picture shows as "- MISREAD".
    for (const Scored &row : rows)
        out << row.truth.part << '\t' << row.truth.character << '\t' << row.truth.picture << '\t'
            << row.truth.id << '\t' << (row.chosen.isEmpty() ? QStringLiteral("-") : row.chosen)
            << (row.matched ? "" : " MISREAD") << '\t'
            << (row.fit ? QString::number(row.fit) : QStringLiteral("-")) << '\n';
    QStringList below;
    // This is the reverse of the test behind the fitting total, so the two together account for
    // each row.
    for (const Scored &row : rows)
        if (!row.matched || row.fit < PassingFit)
            below << row.truth.part + QLatin1Char(' ') + row.truth.character;
    out << "\nnot matched or fit under " << PassingFit << ": "
        << (below.isEmpty() ? QStringLiteral("none") : below.join(QStringLiteral(", "))) << '\n';
    if (!score.strays.isEmpty())
        out << "lines for no picture of the key, or twice: " << score.strays.join(QStringLiteral(", "))
            << '\n';
    return text;
}

} // namespace AnswerSheet
