// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerSheet.h"
#include "BlindRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace AnswerSheet;

namespace {

// Three pictures; the characters include the separators a sheet allows, so the key must not
// split on them.
const QVector<KeyLine> &threeKey()
{
    // Static, so the reference handed out stays valid for the whole run.
    static const QVector<KeyLine> key{
        {"face-01.png", "B2", "mouth", "|"},
        {"face-02.png", "Y1", "eyes", ";"},
        {"face-03.png", "T1", "head", "o"},
    };
    return key;
}

// A file that cannot be opened gives an empty string, so a caller sees it as missing content.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestBlindTest : public QObject
{
    Q_OBJECT

private slots:
    void keyReadsBackAsWritten();
    void scoresASheet_data();
    void scoresASheet();
    void refusesAMalformedSheet_data();
    void refusesAMalformedSheet();
    void runKeepsTheKeyApart();
    void seedsShuffleDifferently();
};

void TestBlindTest::keyReadsBackAsWritten()
{
    QString error;
    // Writes the key as text and parses it back; the characters "|" and ";" must survive although
    // they look like separators.
    const auto key = parseKey(formatKey(threeKey(), 7), &error);
    QVERIFY2(key, qPrintable(error));
    QCOMPARE(key->size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(key->at(i).picture, threeKey()[i].picture);
        QCOMPARE(key->at(i).id, threeKey()[i].id);
        QCOMPARE(key->at(i).part, threeKey()[i].part);
        QCOMPARE(key->at(i).character, threeKey()[i].character);
    }
}

// The last column is the list that the report must print after "fit under 4:", or "none".
void TestBlindTest::scoresASheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("matched");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("failing");

    const QString empty = emptySheet({"face-01.png", "face-02.png", "face-03.png"}, "Y1 to T1");
    // Unanswered pictures count as failing. The list runs eyes, head, mouth, while the key runs
    // mouth, eyes, head.
    QTest::newRow("empty sheet") << empty << 0 << false
                                 << "eyes ;, head o, mouth |";
    // Blanks and commas both separate fields, '#' starts a note, and ids match in either case. A
    // fit of 4 is just enough.
    QTest::newRow("all right, all plain")
        << "face-01.png B2 5\nface-02.png y1 4  # lower case id\nface-03.png,T1,4\n" << 3 << true
        << "none";
    // The third picture is answered Y1 where the key has T1. Its fit of 5 does not help: a wrong
    // id puts the part on the failing list.
    QTest::newRow("one misread") << "face-01.png | B2 | 5\nface-02.png Y1 5\nface-03.png Y1 5\n"
                                 << 2 << false << "head o";
    // All three ids are right, but a fit of 3 is under 4, so the sheet does not pass.
    QTest::newRow("matched but faint") << "face-01.png B2 3\nface-02.png Y1 5\nface-03.png T1 5\n"
                                       << 3 << false << "mouth |";
    // The fit may be left out of a line; the id still counts as matched, but the part is then
    // listed as failing.
    QTest::newRow("id without a fit") << "face-01.png B2\nface-02.png Y1 5\nface-03.png T1 5\n"
                                      << 3 << false << "mouth |";
    // The right answer for the first picture still counts, so 3 match and no part fails, yet a
    // double answer alone keeps the sheet from passing.
    QTest::newRow("picture answered twice")
        << "face-01.png B2 5\nface-01.png T1 5\nface-02.png Y1 5\nface-03.png T1 5\n" << 3 << false
        << "none";
    // An answer for a picture outside the key changes neither the matches nor the list, but the
    // sheet does not pass.
    QTest::newRow("picture the key lacks")
        << "face-01.png B2 5\nface-02.png Y1 5\nface-03.png T1 5\nface-04.png T1 5\n" << 3 << false
        << "none";
}

void TestBlindTest::scoresASheet()
{
    QFETCH(QString, sheet);
    QFETCH(int, matched);
    QFETCH(bool, passes);
    QFETCH(QString, failing);
    QString error;
    const auto answers = parseAnswers(sheet, &error);
    QVERIFY2(answers, qPrintable(error));
    const Score result = score(threeKey(), *answers);
    QCOMPARE(result.matched, matched);
    QCOMPARE(result.rows.size(), 3);
    // Qualified because the local variable `passes` hides the function of that name.
    QCOMPARE(AnswerSheet::passes(result), passes);
    const QString text = report(result);
    QVERIFY2(text.startsWith(QStringLiteral("matched %1 of 3\n").arg(matched)), qPrintable(text));
    // The line end is part of the search, so a longer list than expected fails as well.
    QVERIFY2(text.contains("fit under 4: " + failing + "\n"), qPrintable(text));
}

void TestBlindTest::refusesAMalformedSheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("fit above five") << "face-01.png B2 6\n";
    QTest::newRow("fit of nought") << "face-01.png B2 0\n";
    QTest::newRow("fit in words") << "face-01.png B2 good\n";
    QTest::newRow("too many fields") << "face-01.png B2 4 5\n";
}

void TestBlindTest::refusesAMalformedSheet()
{
    QFETCH(QString, sheet);
    QString error;
    QVERIFY(!parseAnswers(sheet, &error));
    QVERIFY(error.startsWith("answer line 1:"));
}

// What an observer is given holds the pictures, the starting face and the two sheets, nothing
// that names a character; the key, in its own folder, names every description once.
void TestBlindTest::runKeepsTheKeyApart()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The two folders lie side by side; a key folder inside the observer's would be refused, as
    // tested at the end.
    const QString observer = scratch.filePath("run-A");
    const QString keys = scratch.filePath("key-A");
    QString error;
    QVERIFY2(BlindRun::write(11, observer, keys, &error), qPrintable(error));

    const QVector<BlindRun::Subject> subjects = BlindRun::subjects();
    QCOMPARE(subjects.size(), 14 + 7 + 11);
    const QStringList given = QDir(observer).entryList(QDir::Files, QDir::Name);
    // 32 pictures and 3 more files, 35 in all. The exact count shows that nothing else, such as a
    // key, was left there.
    QCOMPARE(given.size(), subjects.size() + 3);
    QVERIFY(given.contains("start.png") && given.contains("descriptions.txt")
            && given.contains("answers.txt"));
    // The starting face is measured too, so it does not stand out by its size.
    for (const QString &name : given)
        if (name.endsWith(".png"))
            QCOMPARE(QImage(QDir(observer).filePath(name)).size(), QSize(73, 64));

    const auto key = parseKey(readAll(keys + "/key.txt"), &error);
    QVERIFY2(key, qPrintable(error));
    // Sets drop repeats, so sizes equal to the number of subjects show that no id or picture is
    // used twice.
    QSet<QString> ids, pictures;
    for (const KeyLine &line : *key) {
        ids.insert(line.id);
        pictures.insert(line.picture);
        QVERIFY(given.contains(line.picture));
    }
    QCOMPARE(ids.size(), subjects.size());
    QCOMPARE(pictures.size(), subjects.size());

    // Every description is given, none with its character beside it.
    const QString descriptions = readAll(observer + "/descriptions.txt");
    for (const BlindRun::Subject &subject : subjects) {
        QVERIFY2(!subject.description.isEmpty(), qPrintable(subject.character));
        // The tab and the line end fix the text between them, so nothing can follow the
        // description on its line.
        QVERIFY(descriptions.contains(subject.id + '\t' + subject.description + '\n'));
    }
    // An empty sheet scores nothing; the key's own answers score everything.
    QString answers = readAll(observer + "/answers.txt");
    // The sheet as handed out must parse without error, as the result is used directly.
    QCOMPARE(score(*key, *parseAnswers(answers, &error)).matched, 0);
    answers.clear();
    // Builds a perfect sheet from the key: the right id for each picture, with the top fit of 5.
    for (const KeyLine &line : *key)
        answers += line.picture + ' ' + line.id + " 5\n";
    QVERIFY(AnswerSheet::passes(score(*key, *parseAnswers(answers, &error))));

    // A folder already used is not written over, nor a key folder inside the observer's.
    QVERIFY(!BlindRun::write(12, observer, scratch.filePath("key-B"), &error));
    // Here the key folder lies inside the new observer folder, which would put the answers in the
    // observer's hands.
    QVERIFY(!BlindRun::write(12, scratch.filePath("run-C"), scratch.filePath("run-C/key"), &error));
}

// The same seed must repeat a run exactly, and another seed must change it.
void TestBlindTest::seedsShuffleDifferently()
{
    const QVector<BlindRun::Subject> subjects = BlindRun::subjects();
    const auto first = BlindRun::shuffledKey(subjects, 1);
    const auto again = BlindRun::shuffledKey(subjects, 1);
    const auto second = BlindRun::shuffledKey(subjects, 2);
    QStringList a, b, c;
    // Ids are collected in key order, so comparing the lists compares the order of the subjects.
    // The loop takes all three keys to be equally long.
    for (int i = 0; i < first.size(); ++i) {
        a << first[i].id;
        b << again[i].id;
        c << second[i].id;
    }
    QCOMPARE(a, b);
    QVERIFY(a != c);
}

QTEST_MAIN(TestBlindTest)
#include "test_blindtest.moc"
