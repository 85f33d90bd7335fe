// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlindRun.h"

#include "FacePicture.h"
#include "GuideEntries.h"
#include "Module1.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <numeric>
#include <random>

namespace BlindRun {

namespace {

// Builds the pictures of a run and writes them into two folders. A default Parts is the starting
// face; subjects() goes through the Kinds table and changes one field of it at a time, giving
// every new value an id and a composed picture. shuffledKey() then pairs those subjects with
// numbered file names in an order drawn from the seed. write() checks both folders before it
// creates anything, saves each picture under its name in the key, and writes the texts last, the
// key after all that the observer gets.
struct Parts
{
    QString eyes = QStringLiteral(":");
    QString nose = QStringLiteral("-");
    QString mouth = QStringLiteral(")");
};

// As Form1 shows it once a smiley with these parts has been drawn: one picture pixel is a block
// of 2 x 2, the white strip of the edge filler on the right included.
QImage compose(const Parts &parts)
{
    return FacePicture::composedFace(parts.eyes, parts.nose, parts.mouth, QString());
}

// What subjects() needs to treat the three parts in one loop; field points to the member of Parts
// that a row changes.
struct PartKind
{
    const char *name;
    const char *idPrefix;
    GuideEntries::Part guidePart;
    QString (*caseText)(int);
    int cases;
    QString Parts::*field;
};

// The row order becomes the order of the subjects, and descriptionSheet() and idRanges() need each
// part's subjects side by side. The names are also the keys of the headings in descriptionSheet().
const PartKind Kinds[] = {
    {"eyes", "Y", GuideEntries::Part::Eyes, Module1::eyesCase, Module1::EyesCases, &Parts::eyes},
    {"head", "T", GuideEntries::Part::Nose, Module1::noseCase, Module1::NoseCases, &Parts::nose},
    {"mouth", "B", GuideEntries::Part::Mouth, Module1::mouthCase, Module1::MouthCases,
     &Parts::mouth},
};

bool isNewOrEmpty(const QString &path)
{
    const QDir dir(path);
    // Hidden entries count too, so a folder that holds nothing but dot files is not taken for
    // empty.
    return !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool lies(const QString &inner, const QString &outer)
{
    // The closing slash makes the prefix test compare whole folder names: "/a/run2/" does not
    // start with "/a/run/". Equal paths do pass, so write() also refuses one folder given for
    // both.
    const QString a = QDir::cleanPath(QDir(inner).absolutePath()) + QLatin1Char('/');
    const QString b = QDir::cleanPath(QDir(outer).absolutePath()) + QLatin1Char('/');
    return a.startsWith(b);
}

bool writeText(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The result of write() needs no check here: commit() fails after a failed write, and the
        // target then keeps its former state instead of a half-written text.
        file.write(text.toUtf8());
        if (file.commit())
            return true;
    }
    if (error)
        *error = QStringLiteral("cannot write ") + path;
    return false;
}

QString descriptionSheet(const QVector<Subject> &subjects)
{
    static const QHash<QString, const char *> headings{
        {QStringLiteral("eyes"), "The eyes (les yeux)"},
        {QStringLiteral("head"), "The head (la tête)"},
        {QStringLiteral("mouth"), "The mouth (la bouche)"}};
    QString text;
    QTextStream out(&text);
    out << "Descriptions\n\n"
        << "start.png is the starting face: " << "a plain round yellow head, two dots for eyes and "
        << "a smile.\nEvery other picture changes one part of it: its eyes, its head or its "
        << "mouth. These are what\nthe changed part can show, in the game's own words (French):\n";
    QString part;
    for (const Subject &subject : subjects) {
        // A heading goes out whenever the part changes, so subjects that were not grouped by part
        // would repeat headings.
        if (subject.part != part) {
            part = subject.part;
            out << '\n' << headings.value(part) << '\n';
        }
        out << subject.id << '\t' << subject.description << '\n';
    }
    return text;
}

// "Y1 to Y14, T1 to T7, B1 to B11"
QString idRanges(const QVector<Subject> &subjects)
{
    QStringList ranges;
    for (int i = 0; i < subjects.size(); ++i)
        if (i + 1 == subjects.size() || subjects[i + 1].part != subjects[i].part) {
            // The search cannot fail, since subjects[i] itself matches at the latest. The
            // reference points into the vector, not into the temporary iterator.
            const QString &first = std::find_if(subjects.begin(), subjects.end(), [&](const Subject &s) {
                                       return s.part == subjects[i].part;
                                   })->id;
            ranges << first + QStringLiteral(" to ") + subjects[i].id;
        }
    return ranges.join(QStringLiteral(", "));
}

} // namespace

QVector<Subject> subjects()
{
    const Parts start;
    QVector<Subject> list;
    for (const PartKind &kind : Kinds) {
        // The guide's words by character; a value the guide does not list gets an empty
        // description.
        QHash<QString, QString> words;
        for (const GuideEntry &entry : GuideEntries::entries(kind.guidePart))
            words.insert(entry.character, entry.description);
        // Starting with the default value keeps the starting face itself out of the subjects, and
        // it shifts the count by one: the first new value makes the size 2 and so gets number 1.
        QStringList seen{start.*kind.field};
        for (int k = 1; k <= kind.cases; ++k) {
            const QString value = kind.caseText(k);
            // Several cases of a draw may give the same text; the repeats use up no id, so the
            // numbers have no gaps.
            if (seen.contains(value))
                continue;
            seen << value;
            // Fresh defaults for every subject, so that exactly one part differs from the starting
            // face.
            Parts parts;
            parts.*kind.field = value;
            list.append({QString::fromLatin1(kind.name), value,
                         QString::fromLatin1(kind.idPrefix) + QString::number(seen.size() - 1),
                         words.value(value), compose(parts)});
        }
    }
    return list;
}

QImage startingFace()
{
    return compose(Parts());
}

QVector<AnswerSheet::KeyLine> shuffledKey(const QVector<Subject> &subjects, quint32 seed)
{
    QVector<int> order(subjects.size());
    std::iota(order.begin(), order.end(), 0);
    // The seed alone decides the order for a given standard library; std::shuffle may order
    // differently in another one, so the written key, not the seed, is what a score relies on.
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    QVector<AnswerSheet::KeyLine> key;
    for (int i = 0; i < order.size(); ++i) {
        const Subject &subject = subjects[order[i]];
        // With order[6] equal to 2, "face-07.png" shows subjects[2]. Names are padded to two
        // digits, which keeps them in order up to 99 pictures.
        key.append({QStringLiteral("face-%1.png").arg(i + 1, 2, 10, QLatin1Char('0')), subject.id,
                    subject.part, subject.character});
    }
    return key;
}

bool write(quint32 seed, const QString &observerDir, const QString &keyDir, QString *error)
{
    auto fail = [error](const QString &what) {
        if (error)
            *error = what;
        return false;
    };
    // Tested both ways round, because either folder could be the outer one.
    if (lies(observerDir, keyDir) || lies(keyDir, observerDir))
        return fail(QStringLiteral("the observer's folder and the key's must lie apart"));
    if (!isNewOrEmpty(observerDir) || !isNewOrEmpty(keyDir))
        return fail(QStringLiteral("the observer's folder and the key's must be new or empty"));
    if (!QDir().mkpath(observerDir) || !QDir().mkpath(keyDir))
        return fail(QStringLiteral("cannot make the folders"));

    const QVector<Subject> all = subjects();
    const QVector<AnswerSheet::KeyLine> key = shuffledKey(all, seed);
    const QDir observer(observerDir);
    QStringList pictures;
    for (const AnswerSheet::KeyLine &line : key) {
        // Ids are unique, by prefix between the parts and by number within one, and the key was
        // made from this same list, so the result can be used without a test for end().
        const auto subject = std::find_if(all.begin(), all.end(),
                                          [&](const Subject &s) { return s.id == line.id; });
        if (!subject->face.save(observer.filePath(line.picture)))
            return fail(QStringLiteral("cannot write ") + observer.filePath(line.picture));
        pictures << line.picture;
    }
    if (!startingFace().save(observer.filePath(QStringLiteral("start.png"))))
        return fail(QStringLiteral("cannot write start.png"));
    // The chain stops at the first failure, so a key exists only once the observer's files are
    // complete. Files already written stay, and another try needs new or emptied folders.
    return writeText(observer.filePath(QStringLiteral("descriptions.txt")), descriptionSheet(all),
                     error)
        && writeText(observer.filePath(QStringLiteral("answers.txt")),
                     AnswerSheet::emptySheet(pictures, idRanges(all)), error)
        && writeText(QDir(keyDir).filePath(QStringLiteral("key.txt")),
                     AnswerSheet::formatKey(key, seed), error);
}

} // namespace BlindRun
