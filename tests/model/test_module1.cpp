// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawTables.h"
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
    // The weights are case counts, not probabilities, so their sum turns each one into a share:
    // 110000 draws over 11 cases expect 10000 for a value of weight 1 and 20000 for weight 2.
    int total = 0;
    for (const auto &[value, weight] : weights)
        total += weight;
    double sum = 0;
    for (const auto &[value, weight] : weights) {
        const double expected = double(draws) * weight / total;
        const auto found = counts.find(value);
        // A value that never came up has no entry in counts. It is observed as 0 and adds its
        // whole expected count to the sum, so a missing value weighs heavily.
        const double observed = found == counts.end() ? 0 : found->second;
        sum += (observed - expected) * (observed - expected) / expected;
    }
    return sum;
}

} // namespace

// The class keeps no fields: each test builds what it needs locally, so none depends on draws or
// signals left by another.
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

    const std::pair<const char *, const QStringList *> parts[] = {{"eyes", &DrawTables::Eyes},
                                                                  {"nose", &DrawTables::Noses},
                                                                  {"mouth", &DrawTables::Mouths},
                                                                  {"colour", &DrawTables::Colours}};
    for (const auto &[part, cases] : parts)
        for (const QString &value : DrawTables::values(*cases)) {
            // Case numbers count from 1 while the list counts from 0. In a list a, b, a the value
            // a gets cases 1 and 3.
            QList<int> drawnBy;
            for (int k = 1; k <= cases->size(); ++k)
                if (cases->at(k - 1) == value)
                    drawnBy << k;
            QTest::addRow("%s \"%s\"", part, qPrintable(value))
                << part << int(cases->size()) << value << drawnBy;
        }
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
        // A new smiley for every case, so that a value left by the previous case cannot pass for
        // this one's.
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
            // Any part name other than the three above lands here, so a new part in the data needs
            // its own branch.
            module.DrawColorCode();
            drawn = smiley.ColorCode();
        }
        // Comparing the two truth values fails both ways: when the value is absent from one of its
        // own cases, and when it appears in a foreign one.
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
    // A case includes its lower bound and not its upper: 1/16 is exact in binary, times 16 gives
    // exactly 1, and that already belongs to case 2.
    QTest::newRow("on a boundary") << 1.0 / 16 << 16 << 2;
    QTest::newRow("closest to one") << std::nextafter(1.0, 0.0) << 13 << 13;
    // Scaling alone would put 1.0 in case 18 of 17; the result must be held at the last case.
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
    // One reseed for each of eyes, nose, mouth and colour. Reseeding once per smiley would leave
    // the count at 1.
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
    // The scripted numbers are used in the order eyes, nose, mouth, colour, so their order in the
    // list matters as much as their values.
    module.DrawSmiley();
    QCOMPARE(smiley.Answer(), QStringLiteral("B$D"));
    // "(", "o", "\", "7".
    random.values = {ScriptedRandom::forCase(17, 17), ScriptedRandom::forCase(2, 16),
                     ScriptedRandom::forCase(12, 13), ScriptedRandom::forCase(8, 11)};
    module.DrawSmiley();
    // Drawn on the same smiley, so this also shows that the new answer replaces the old one
    // instead of being added to it.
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
    // Each entry holds the answer as it stood when its signal arrived: still empty at the eyes'
    // signal, then ":" once recomposed. The doubled colon is the label's own followed by the eyes.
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
    // The spies start after the first draw, which does change the parts; they count only what the
    // identical second draw emits.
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
    // Cases are equally likely, so a value's weight is the number of cases that list it.
    const auto weights = [](const QStringList &cases) {
        Weights counted;
        for (const QString &value : cases)
            ++counted[value];
        return counted;
    };
    QTest::newRow("eyes") << "eyes" << weights(DrawTables::Eyes) << 48.0;
    QTest::newRow("nose") << "nose" << weights(DrawTables::Noses) << 33.0;
    QTest::newRow("mouth") << "mouth" << weights(DrawTables::Mouths) << 43.0;
    QTest::newRow("colour") << "colour" << weights(DrawTables::Colours) << 41.0;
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
        // The whole smiley is drawn although one part is counted, so the other parts' reseeds and
        // draws fall between those of the part under test.
        module.DrawSmiley();
        const QString value = part == "eyes" ? smiley.Eyes()
            : part == "nose"                 ? smiley.Nose()
            : part == "mouth"                ? smiley.Mouth()
                                             : smiley.ColorCode();
        // The chi-square walks only the values in the table and would overlook a stray one, so it
        // has to be caught here.
        QVERIFY2(weights.count(value), qPrintable("unexpected value " + value));
        ++counts[value];
    }
    const double chi = chiSquare(counts, weights, Draws);
    QVERIFY2(chi < bound, qPrintable(QString("chi-square %1 over %2").arg(chi).arg(bound)));
}

void TestModule1::frozenClockDoesNotTieTheParts()
{
    Smiley smiley;
    // With the clock stuck at one value, time adds nothing to the seed; the parts can differ only
    // if reseeding does not rest on the clock alone.
    ClockRandom random([] { return quint64(42); });
    Module1 module(smiley, random);
    std::set<QString> eyesAndNoses;
    std::set<QString> answers;
    // Enough draws to meet nearly every pair: even one with a single case on each side has a
    // chance of 1 in 17 x 16 = 272, about 11 appearances in 3000, so 110 of 120 leaves ample room.
    for (int i = 0; i < 3000; ++i) {
        module.DrawSmiley();
        eyesAndNoses.insert(smiley.Eyes() + smiley.Nose());
        answers.insert(smiley.Answer());
    }
    // Tied parts would give one pair per value of r, some 30 at most; 15 x 8 are possible.
    QVERIFY2(eyesAndNoses.size() >= 110, qPrintable(QString::number(eyesAndNoses.size())));
    // This guards against repetition from one smiley to the next, which the pairs alone would show
    // less sharply.
    QVERIFY2(answers.size() >= 2000, qPrintable(QString::number(answers.size())));
}

// Only signals and values are tested, so a core application without a window system is enough.
QTEST_GUILESS_MAIN(TestModule1)
#include "test_module1.moc"
