// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"
#include "ScriptedRandom.h"
#include "Smiley.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <set>

namespace {

using Weights = std::map<QString, int>;

// Pearson's chi-square of observed counts against the weights of the table.
double chiSquare(const std::map<QString, int> &counts, const Weights &weights, int draws)
{
    int total = 0;
    for (const auto &[value, weight] : weights)
        total += weight;
    double sum = 0;
    for (const auto &[value, weight] : weights) {
        const double expected = double(draws) * weight / total;
        const auto found = counts.find(value);
        const double observed = found == counts.end() ? 0 : found->second;
        sum += (observed - expected) * (observed - expected) / expected;
    }
    return sum;
}

} // namespace

class TestModule1 : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void caseStaysWithinRange_data();
    void caseStaysWithinRange();
    void drawsReseedEveryTime();
    void drawSmileyComposesAnswer();
    void pictureUpdateRunsBeforeRecomposition();
    void unchangedValueLeavesEverythingAsItIs();
    void distribution_data();
    void distribution();
    void frozenClockDoesNotTieTheParts();
};

void TestModule1::tables_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("cases");
    QTest::addColumn<QString>("value");
    // The cases that draw the value, and no other.
    QTest::addColumn<QList<int>>("drawnBy");

    using Cases = QList<int>;
    const auto row = [](const char *part, int cases, const QString &value, const Cases &drawnBy) {
        QTest::addRow("%s \"%s\"", part, qPrintable(value)) << part << cases << value << drawnBy;
    };
    row("eyes", 17, ":", {1});
    row("eyes", 17, ";", {2});
    row("eyes", 17, "{", {3, 14});
    row("eyes", 17, "'", {4});
    row("eyes", 17, "8", {5});
    row("eyes", 17, "<", {6});
    row("eyes", 17, ">", {7});
    row("eyes", 17, "|", {8});
    row("eyes", 17, "B", {9});
    row("eyes", 17, "[", {10});
    row("eyes", 17, "%", {11, 12});
    row("eyes", 17, "]", {13});
    row("eyes", 17, "}", {15});
    row("eyes", 17, "O", {16});
    row("eyes", 17, "(", {17});
    row("nose", 16, "-", {1, 5, 9});
    row("nose", 16, "o", {2, 6, 10});
    row("nose", 16, "O", {3, 7, 11});
    row("nose", 16, "=", {4, 8, 12});
    row("nose", 16, "$", {13});
    row("nose", 16, "*", {14});
    row("nose", 16, "#", {15});
    row("nose", 16, "!", {16});
    row("mouth", 13, ")", {1});
    row("mouth", 13, "(", {2});
    row("mouth", 13, "D", {3});
    row("mouth", 13, "|", {4});
    row("mouth", 13, "o", {5});
    row("mouth", 13, "O", {6});
    row("mouth", 13, "x", {7});
    row("mouth", 13, "X", {8});
    row("mouth", 13, "p", {9, 10});
    row("mouth", 13, "/", {11});
    row("mouth", 13, "\\", {12});
    row("mouth", 13, "*", {13});
    for (int digit = 0; digit <= 9; ++digit)
        row("colour", 11, QString::number(digit), {digit + 1});
    row("colour", 11, "", {11});
}

// Every case of the part, drawn through the real draw operation: the value comes out for its own
// cases and for no other. Each case is drawn by every row of its part, so a wrong value in any
// case fails the row of the value that belongs there.
void TestModule1::tables()
{
    QFETCH(QString, part);
    QFETCH(int, cases);
    QFETCH(QString, value);
    QFETCH(QList<int>, drawnBy);
    for (int k = 1; k <= cases; ++k) {
        Smiley smiley;
        ScriptedRandom random;
        Module1 module(smiley, random);
        random.values = {ScriptedRandom::forCase(k, cases)};
        QString drawn;
        if (part == "eyes") {
            module.DrawEyes();
            drawn = smiley.Eyes();
        } else if (part == "nose") {
            module.DrawNose();
            drawn = smiley.Nose();
        } else if (part == "mouth") {
            module.DrawMouth();
            drawn = smiley.Mouth();
        } else {
            module.DrawColorCode();
            drawn = smiley.ColorCode();
        }
        QVERIFY2((drawn == value) == drawnBy.contains(k),
                 qPrintable(QString("case %1 drew \"%2\"").arg(k).arg(drawn)));
    }
}

void TestModule1::caseStaysWithinRange_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::newRow("zero") << 0.0 << 17 << 1;
    QTest::newRow("just below a boundary") << std::nextafter(1.0 / 11, 0.0) << 11 << 1;
    QTest::newRow("on a boundary") << 1.0 / 16 << 16 << 2;
    QTest::newRow("closest to one") << std::nextafter(1.0, 0.0) << 13 << 13;
    QTest::newRow("one itself") << 1.0 << 17 << 17;
}

void TestModule1::caseStaysWithinRange()
{
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(int, k);
    QCOMPARE(Module1::caseFor(r, n), k);
}

void TestModule1::drawsReseedEveryTime()
{
    Smiley smiley;
    ScriptedRandom random;
    Module1 module(smiley, random);
    module.DrawSmiley();
    QCOMPARE(random.reseeds, 4);
}

void TestModule1::drawSmileyComposesAnswer()
{
    Smiley smiley;
    ScriptedRandom random;
    Module1 module(smiley, random);
    // "B", "$", "D", no digit: three characters.
    random.values = {ScriptedRandom::forCase(9, 17), ScriptedRandom::forCase(13, 16),
                     ScriptedRandom::forCase(3, 13), ScriptedRandom::forCase(11, 11)};
    module.DrawSmiley();
    QCOMPARE(smiley.Answer(), QStringLiteral("B$D"));
    // "(", "o", "\", "7".
    random.values = {ScriptedRandom::forCase(17, 17), ScriptedRandom::forCase(2, 16),
                     ScriptedRandom::forCase(12, 13), ScriptedRandom::forCase(8, 11)};
    module.DrawSmiley();
    QCOMPARE(smiley.Answer(), QStringLiteral("(o\\7"));
}

void TestModule1::pictureUpdateRunsBeforeRecomposition()
{
    Smiley smiley;
    QStringList seen;
    // Connected after the smiley's own wiring, and still first.
    connect(&smiley, &Smiley::EyesChanged, this, [&] { seen << "picture:" + smiley.Answer(); });
    connect(&smiley.Text6, &TextField::Change, this, [&] { seen << "answer:" + smiley.Answer(); });
    smiley.setEyes(QStringLiteral(":"));
    QCOMPARE(seen, (QStringList{"picture:", "answer::"}));
}

void TestModule1::unchangedValueLeavesEverythingAsItIs()
{
    Smiley smiley;
    ScriptedRandom random;
    Module1 module(smiley, random);
    random.values = {0.0, 0.0, 0.0, 0.0};
    module.DrawSmiley();
    QCOMPARE(smiley.Answer(), QStringLiteral(":-)0"));
    QSignalSpy eyes(&smiley, &Smiley::EyesChanged);
    QSignalSpy answer(&smiley.Text6, &TextField::Change);
    random.values = {0.0, 0.0, 0.0, 0.0};
    module.DrawSmiley();
    QCOMPARE(eyes.count(), 0);
    QCOMPARE(answer.count(), 0);
    QCOMPARE(smiley.Answer(), QStringLiteral(":-)0"));
}

void TestModule1::distribution_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<Weights>("weights");
    // Bounds at a significance of about 1e-5 for the degrees of freedom of each table.
    QTest::addColumn<double>("bound");
    Weights eyes;
    for (const char *v : {":", ";", "'", "8", "<", ">", "|", "B", "[", "]", "}", "O", "("})
        eyes[v] = 1;
    eyes["{"] = 2;
    eyes["%"] = 2;
    Weights noses{{"-", 3}, {"o", 3}, {"O", 3}, {"=", 3}, {"$", 1}, {"*", 1}, {"#", 1}, {"!", 1}};
    Weights mouths;
    for (const char *v : {")", "(", "D", "|", "o", "O", "x", "X", "/", "\\", "*"})
        mouths[v] = 1;
    mouths["p"] = 2;
    Weights colours{{"", 1}};
    for (int d = 0; d <= 9; ++d)
        colours[QString::number(d)] = 1;
    QTest::newRow("eyes") << "eyes" << eyes << 48.0;
    QTest::newRow("nose") << "nose" << noses << 33.0;
    QTest::newRow("mouth") << "mouth" << mouths << 43.0;
    QTest::newRow("colour") << "colour" << colours << 41.0;
}

// The real generator, re-seeded from the real clock before every draw as in a game.
void TestModule1::distribution()
{
    QFETCH(QString, part);
    QFETCH(Weights, weights);
    QFETCH(double, bound);
    Smiley smiley;
    ClockRandom random;
    Module1 module(smiley, random);
    constexpr int Draws = 110000;
    std::map<QString, int> counts;
    for (int i = 0; i < Draws; ++i) {
        module.DrawSmiley();
        const QString value = part == "eyes" ? smiley.Eyes()
            : part == "nose"                 ? smiley.Nose()
            : part == "mouth"                ? smiley.Mouth()
                                             : smiley.ColorCode();
        QVERIFY2(weights.count(value), qPrintable("unexpected value " + value));
        ++counts[value];
    }
    const double chi = chiSquare(counts, weights, Draws);
    QVERIFY2(chi < bound, qPrintable(QString("chi-square %1 over %2").arg(chi).arg(bound)));
}

void TestModule1::frozenClockDoesNotTieTheParts()
{
    Smiley smiley;
    ClockRandom random([] { return quint64(42); });
    Module1 module(smiley, random);
    std::set<QString> eyesAndNoses;
    std::set<QString> answers;
    for (int i = 0; i < 3000; ++i) {
        module.DrawSmiley();
        eyesAndNoses.insert(smiley.Eyes() + smiley.Nose());
        answers.insert(smiley.Answer());
    }
    // Tied parts would give one pair per value of r, some 30 at most; 15 x 8 are possible.
    QVERIFY2(eyesAndNoses.size() >= 110, qPrintable(QString::number(eyesAndNoses.size())));
    QVERIFY2(answers.size() >= 2000, qPrintable(QString::number(answers.size())));
}

QTEST_GUILESS_MAIN(TestModule1)
#include "test_module1.moc"
