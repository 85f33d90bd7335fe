// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGuide.h"
#include "FacePicture.h"
#include "GuideCell.h"
#include "GuideSheet.h"
#include "GuideText.h"
#include "GuideTraps.h"

#include <QTest>

namespace {

// The game's own face picture, laid out as in the main window, given a whole answer through a
// smiley, as a draw gives it; one pixel per picture pixel.
QImage gameFace(const QString (&parts)[4])
{
    const QImage shown = FacePicture::composedFace(parts[0], parts[1], parts[2], parts[3]);
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, shown.pixel(2 * x, 2 * y));
    return picture;
}

// Out of 1,024: the closest pairs that the face distance lists lie 7 to 9 apart, and a trap
// that has drifted this far from its look-alike no longer needs a warning.
constexpr int MostPixels = 14;

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

const GuideCell *trapCell(const FaceGuide &guide, const GuideTrap &trap)
{
    for (const GuideCell *cell : guide.sheet()->cells())
        if (cell->faces().size() == 2
            && cell->faces()[0].accessibleName.endsWith(trap.realAnswer()))
            return cell;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(GuideTrap)

static void traps_data()
{
    QTest::addColumn<GuideTrap>("trap");
    for (const GuideTrap &trap : GuideTraps::traps())
        QTest::addRow("%s / %s", qPrintable(trap.realAnswer()), qPrintable(trap.seenAsAnswer()))
            << trap;
}


// Each trap shows two faces that the game composes alike, the game's own faces, and the words.
class TestGuideTraps : public QObject
{
    Q_OBJECT
private slots:
    void theTwoFacesLieClose_data() { traps_data(); }
    void theTwoFacesLieClose();
    void showsTheGamesFaces_data() { traps_data(); }
    void showsTheGamesFaces();
};

// A trap is a pair a newcomer mistakes for one another: the two answers differ, and their faces
// differ in a few pixels at most (the mask's not at all).
void TestGuideTraps::theTwoFacesLieClose()
{
    QFETCH(GuideTrap, trap);
    QVERIFY(trap.realAnswer() != trap.seenAsAnswer());
    QVERIFY(!trap.text.isEmpty());
    const int pixels = differingPixels(gameFace(trap.real), gameFace(trap.seenAs));
    QVERIFY2(pixels <= MostPixels, qPrintable(QString::number(pixels)));
}

void TestGuideTraps::showsTheGamesFaces()
{
    QFETCH(GuideTrap, trap);
    FaceGuide guide;
    const GuideCell *cell = trapCell(guide, trap);
    QVERIFY(cell);
    QCOMPARE(cell->picture(0).picture().convertToFormat(QImage::Format_RGB32), gameFace(trap.real));
    QCOMPARE(cell->picture(1).picture().convertToFormat(QImage::Format_RGB32), gameFace(trap.seenAs));
    QCOMPARE(cell->words().text(), trap.text);
}

QTEST_MAIN(TestGuideTraps)
#include "test_guidetraps.moc"
