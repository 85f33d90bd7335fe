// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosePairs.h"
#include "FaceDistance.h"
#include "FacePalette.h"

#include <QSet>
#include <QtTest>

namespace {

// A transparent 32 x 32 picture with black pixels where `marks` says.
QImage marks(const QVector<QPoint> &points, QColor colour = Qt::black)
{
    // A new QImage holds uninitialised memory, so the fill has to come before the marks are set.
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (const QPoint &point : points)
        picture.setPixelColor(point, colour);
    return picture;
}

// A head that is opaque white except for a transparent face of `faceWidth` x 1 pixels at row 0.
QImage head(int faceWidth)
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The white must go in first: setPixelColor replaces a pixel instead of blending with it, so
    // the transparent pixels written afterwards are real holes through which the face colour
    // shows.
    picture.fill(Qt::white);
    for (int x = 0; x < faceWidth; ++x)
        picture.setPixelColor(x, 0, Qt::transparent);
    return picture;
}

// Pictures whose differences are known: the ":" eyes are one pixel, the ";" eyes two more, the
// "'" eyes the same as ":", and the "$" nose covers everything but three pixels of row 0.
const FacePalette &fixture()
{
    // Built on the first call and kept until the program ends, so every test shares one palette
    // and the returned reference stays valid.
    static const FacePalette palette({
        {"Image56", QImage()},
        {"Image26", head(3)},
        {"Image1", marks({{5, 7}})},
        {"Image2", marks({{5, 7}, {6, 7}, {7, 7}})},
        {"Image3", marks({{5, 7}})},
        {"Image44", marks({{20, 20}, {21, 20}}, Qt::red)},
    });
    return palette;
}

// The defaults describe a plain smile without a colour code, so a test row spells out only what it
// varies.
FaceAnswer answer(const char *eyes, const char *nose = "-", const char *mouth = ")",
                  const char *code = "")
{
    return {eyes, nose, mouth, code};
}

} // namespace

// Needed to hold a FaceAnswer in a QVariant, which is how addColumn and QFETCH carry it from the
// data slots to the tests. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FaceAnswer)

class TestFaceDistance : public QObject
{
    Q_OBJECT

private slots:
    void everyDrawableAnswerOnce();
    void composesOnePixelPerPicturePixel();
    // Qt Test runs a slot ending in _data first to fill a table, then runs the slot of the same
    // name without that ending once for each row.
    void countsThePixelsThatDiffer_data();
    void countsThePixelsThatDiffer();
    void findsEveryClosePairAndOnlyThose();
    void exemptsOnlyWhatIsMeantToLookAlike_data();
    void exemptsOnlyWhatIsMeantToLookAlike();
    void identicalFacesFailUnlessExempt();
    void groupBetweenTheLimitsNeedsAReason();
};

// The draws write "X" and "p" as mouths and the empty colour code, but never the noses ">", "<"
// and "&" that the nose table also holds.
void TestFaceDistance::everyDrawableAnswerOnce()
{
    const QVector<FaceAnswer> answers = FaceDistance::drawableAnswers();
    // The product is 15840: 15 eyes, 8 noses, 12 mouths and 11 colour codes, each combined with
    // all the others.
    QCOMPARE(answers.size(), 15 * 8 * 12 * 11);
    QSet<QString> texts;
    QSet<QString> mouths, noses, codes;
    for (const FaceAnswer &a : answers) {
        texts.insert(a.text());
        mouths.insert(a.mouth);
        noses.insert(a.nose);
        codes.insert(a.code);
    }
    // A set drops duplicates, so equal sizes prove that no two answers share a text.
    QCOMPARE(texts.size(), answers.size());
    QVERIFY(mouths.contains("X") && mouths.contains("p") && !mouths.contains("P"));
    QVERIFY(!noses.contains(">") && !noses.contains("<") && !noses.contains("&"));
    QVERIFY(codes.contains(QString()) && codes.contains("0") && codes.contains("9"));
}

// The face is shown twice its size; the measurement reads it back at the pictures' own size.
void TestFaceDistance::composesOnePixelPerPicturePixel()
{
    // Code "7" gives a green face, against which both the black eye pixel and the red mouth pixels
    // stand out.
    const QImage face = FaceDistance::compose(answer(":", "-", ")", "7"), fixture());
    QCOMPARE(face.size(), QSize(32, 32));
    // The mask drops the alpha byte, so only red, green and blue are compared.
    QCOMPARE(face.pixel(5, 7) & 0xFFFFFF, 0x000000u);
    QCOMPARE(face.pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(face.pixel(21, 20) & 0xFFFFFF, 0xFF0000u);
    // The first four points surround the eye pixel and the last lies just right of the mouth. A
    // mark drawn too large, blurred or shifted would spill onto one of them.
    for (const QPoint &green : {QPoint(4, 7), QPoint(6, 7), QPoint(5, 6), QPoint(5, 8), QPoint(22, 20)})
        QCOMPARE(face.pixel(green) & 0xFFFFFF, 0x00FF00u);
}

void TestFaceDistance::countsThePixelsThatDiffer_data()
{
    QTest::addColumn<FaceAnswer>("first");
    QTest::addColumn<FaceAnswer>("second");
    QTest::addColumn<int>("pixels");
    // Both pictures mark (5, 7); only the second marks (6, 7) and (7, 7), hence 2.
    QTest::newRow("dash longer than the dot") << answer(":") << answer(";") << 2;
    QTest::newRow("same pictures") << answer(":") << answer("'") << 0;
    // The face colour fills all 32 x 32 = 1024 pixels. One eye pixel and two mouth pixels cover it
    // in both faces, and these three stay equal.
    QTest::newRow("face colour behind no head") << answer(":") << answer(":", "-", ")", "1") << 1024 - 3;
    // The mouths differ in the two red pixels of ")". On the red face of code "1" they cannot be
    // told from the background, while on the blue face of the next row they count. The measure is
    // therefore what is seen, not which pictures were used.
    QTest::newRow("red marks vanish on a red face") << answer(";", "-", ")", "1") << answer(";", "-", "(", "1") << 0;
    QTest::newRow("red marks on a blue face") << answer(";", "-", ")", "0") << answer(";", "-", "(", "0") << 2;
    // The "$" head hides the differing eyes, so only the three transparent pixels of row 0 show
    // that the colours differ.
    QTest::newRow("colour through the slit") << answer(":", "$") << answer(";", "$", ")", "5") << 3;
}

void TestFaceDistance::countsThePixelsThatDiffer()
{
    QFETCH(FaceAnswer, first);
    QFETCH(FaceAnswer, second);
    QFETCH(int, pixels);
    // The numbers given to pixels() are positions in this list: 0 is the first answer and 1 the
    // second.
    const FaceDistance distance({first, second}, fixture());
    QCOMPARE(distance.pixels(0, 1), pixels);
    // The distance must not depend on the order of the two faces, and a face has none to itself.
    QCOMPARE(distance.pixels(1, 0), pixels);
    QCOMPARE(distance.pixels(1, 1), 0);
}

void TestFaceDistance::findsEveryClosePairAndOnlyThose()
{
    // Among these six, pairs (0, 1) and (1, 2) differ by 2 pixels and (0, 2) and (3, 4) by 0. The
    // others differ by far more than the limit of 3.
    const QVector<FaceAnswer> answers{answer(":"), answer(";"), answer("'"), answer(":", "$"),
                                      answer(";", "$"), answer(":", "-", ")", "1")};
    const FaceDistance distance(answers, fixture());
    const QVector<FaceDistance::Pair> pairs = distance.pairsCloserThan(3);
    QSet<QPair<int, int>> found;
    for (const FaceDistance::Pair &pair : pairs) {
        // The lower index comes first. The loop below looks up only pairs with i < j, so a pair
        // stored the other way round would seem to be missing.
        QVERIFY(pair.first < pair.second);
        QCOMPARE(pair.pixels, distance.pixels(pair.first, pair.second));
        found.insert({pair.first, pair.second});
    }
    // Checks the search against a plain comparison of all pairs, in both directions: a close pair
    // left out fails, and so does a distant one reported. The limit itself is not close, as the
    // test is for less than 3.
    for (int i = 0; i < answers.size(); ++i)
        for (int j = i + 1; j < answers.size(); ++j)
            QCOMPARE(found.contains({i, j}), distance.pixels(i, j) < 3);
    QVERIFY(found.contains({0, 2}) && found.contains({3, 4}) && !found.contains({0, 5}));
}

void TestFaceDistance::exemptsOnlyWhatIsMeantToLookAlike_data()
{
    QTest::addColumn<FaceAnswer>("first");
    QTest::addColumn<FaceAnswer>("second");
    QTest::addColumn<bool>("exempt");
    // The mouths differ here as well as the eyes, and a mouth difference is not excused by the
    // mask. The next row keeps the mouths equal and is exempt.
    QTest::newRow("eyes under the mask") << answer(":", "$") << answer("O", "$", "D", "") << false;
    QTest::newRow("only eyes under the mask") << answer(":", "$", "D") << answer("O", "$", "D") << true;
    QTest::newRow("eyes and colour under the mask") << answer(":", "$") << answer("O", "$", ")", "3") << false;
    QTest::newRow("mask against a plain head") << answer(":", "$") << answer(";", "-") << false;
    // Under the "(" mouth, ":" and "|" may look alike, whatever the nose or colour the two faces
    // share. The rows after the next one show the bounds: ";" is not covered, and neither is the
    // same pair of eyes with a ")" mouth.
    QTest::newRow("closed eyes under the frown") << answer("|", "o", "(", "4") << answer(":", "o", "(", "4") << true;
    QTest::newRow("dots and closed eyes under the frown") << answer(":", "-", "(") << answer("|", "-", "(") << true;
    QTest::newRow("wink under the frown") << answer(";", "-", "(") << answer(":", "-", "(") << false;
    QTest::newRow("closed eyes under the smile") << answer("|") << answer(":") << false;
}

void TestFaceDistance::exemptsOnlyWhatIsMeantToLookAlike()
{
    QFETCH(FaceAnswer, first);
    QFETCH(FaceAnswer, second);
    QFETCH(bool, exempt);
    // An empty exemption means that the pair has no excuse. Both orders are tried because the rule
    // must not depend on which face comes first.
    QCOMPARE(!ClosePairs::exemption(first, second).isEmpty(), exempt);
    QCOMPARE(!ClosePairs::exemption(second, first).isEmpty(), exempt);
}

// ":" and "'" share their picture in the fixture: a failure on the plain head, none under the mask.
void TestFaceDistance::identicalFacesFailUnlessExempt()
{
    const FaceDistance masked({answer(":", "$"), answer("'", "$"), answer(";", "$")}, fixture());
    // Of the two limits, a group closer than the first one fails, and a group between the two
    // needs a reason. All three masked faces are 0 pixels apart, yet being exempt they make no
    // failure and fall into a single group.
    const ClosePairs underMask(masked, masked.pairsCloserThan(10), 6, 8);
    QCOMPARE(underMask.failures(), 0);
    QCOMPARE(underMask.groups().size(), 1);
    QVERIFY(underMask.groups().first().exempt);
    QCOMPARE(underMask.groups().first().closest, 0);

    const FaceDistance plain({answer(":"), answer("'"), answer(";")}, fixture());
    const ClosePairs shown(plain, plain.pairsCloserThan(10), 6, 8);
    // The pairs are 0, 2 and 2 pixels apart, all under the failure limit of 6.
    QCOMPARE(shown.failures(), 3);
    QCOMPARE(shown.groups().first().closest, 0);
    QCOMPARE(shown.groups().first().differs, QStringLiteral("eyes \":\" / \"'\""));
    QVERIFY(shown.table().contains("eyes \":\" / \"'\""));
}

void TestFaceDistance::groupBetweenTheLimitsNeedsAReason()
{
    const FaceDistance distance({answer(":"), answer(";")}, fixture());
    const QString differs = QStringLiteral("eyes \":\" / \";\"");
    // The faces are 2 pixels apart: not under 1, so no failure, but under 8, so the group counts
    // as unexplained until a reason is given.
    QCOMPARE(ClosePairs(distance, distance.pairsCloserThan(10), 1, 8).unexplained(), 1);
    // The reason is tied to the group by the text of what differs, so that text has to match what
    // ClosePairs writes for the group.
    const ClosePairs explained(distance, distance.pairsCloserThan(10), 1, 8, {{differs, "a dash"}});
    QCOMPARE(explained.unexplained(), 0);
    QCOMPARE(explained.failures(), 0);
    QVERIFY(explained.table().contains("why: a dash"));
    // Raising the first limit to 3 puts the same 2 pixels below it, which turns the group into a
    // failure.
    QCOMPARE(ClosePairs(distance, distance.pairsCloserThan(10), 3, 8).failures(), 1);
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output must be included after
// it; without that include the meta-object code is missing at link time.
QTEST_MAIN(TestFaceDistance)
#include "test_facedistance.moc"
