// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// Where a box opens beside the main window: to the right, else to the left, else below, else
// nowhere in particular; and the scores window, under the main window or above it. Never over the
// main window while the screen has room.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void beside_data();
    void beside();
    void widerSide_data();
    void widerSide();
    void underOrAbove_data();
    void underOrAbove();
    void placeUnder_data();
    void placeUnder();
};

using Place = std::optional<QPoint>;
// Needed for a Place to be a column of the test table; an empty one means that no position is
// expected.
Q_DECLARE_METATYPE(Place)

void TestWindowPlacement::beside_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Place>("expected");

    const QSize box(200, 100);
    // A 1024 x 768 screen; the main window's frame is 124 x 200.
    QTest::newRow("centred: to the right, tops level")
        << QRect(450, 284, 124, 200) << box << Place(QPoint(582, 284));
    // 692 + 124 + 8 is 824, and the box's 200 pixels then end at 1024, the very edge of the
    // screen.
    QTest::newRow("right edge just fits")
        << QRect(692, 284, 124, 200) << box << Place(QPoint(824, 284));
    // On the right the box would end at 1025; on the left it starts at 693 - 8 - 200 = 485.
    QTest::newRow("one pixel short on the right: to the left")
        << QRect(693, 284, 124, 200) << box << Place(QPoint(485, 284));
    // The right would need 150 + 724 + 8 + 200 = 1082 pixels and the left would start at -58, so
    // the top goes to 100 + 200 + 8 = 308.
    QTest::newRow("no room beside: below, left edges level")
        << QRect(150, 100, 724, 200) << box << Place(QPoint(150, 308));
    QTest::newRow("below, held inside the screen")
        << QRect(0, 100, 1024, 200) << QSize(1024, 100) << Place(QPoint(0, 308));
    // Level with the main window the box would end at 800, so its top is lifted to 768 - 100 =
    // 668.
    QTest::newRow("near the bottom: still beside, lifted to fit")
        << QRect(450, 700, 124, 68) << box << Place(QPoint(582, 668));
    QTest::newRow("fills the screen: nowhere")
        << QRect(0, 0, 1024, 768) << box << Place();
    QTest::newRow("box taller than the screen, no room below: nowhere")
        << QRect(0, 0, 1024, 400) << QSize(200, 800) << Place();
}

void TestWindowPlacement::beside()
{
    QFETCH(QRect, main);
    QFETCH(QSize, box);
    QFETCH(Place, expected);
    const QRect room(0, 0, 1024, 768);

    const Place placed = WindowPlacement::beside(main, box, room, 8);
    // Compared first, so that past the return below both hold a value and may be dereferenced.
    QCOMPARE(placed.has_value(), expected.has_value());
    if (!placed)
        return;
    QCOMPARE(*placed, *expected);
    const QRect frame(*placed, box);
    QVERIFY(room.contains(frame));
    QVERIFY(!frame.intersects(main));
}

void TestWindowPlacement::widerSide_data()
{
    QTest::addColumn<QRect>("occupied");
    QTest::addColumn<QRect>("expected");
    // A 1024 x 768 screen, 8 pixels between a strip and what it keeps clear of.
    QTest::newRow("centred: the right, as wide as the left")
        << QRect(450, 284, 124, 200) << QRect(582, 0, 442, 768);
    // The right keeps 1024 - 848 = 176 pixels, the left 450 - 8 = 442.
    QTest::newRow("a box on the right: the left")
        << QRect(450, 284, 390, 200) << QRect(0, 0, 442, 768);
    QTest::newRow("against the left edge: the right")
        << QRect(0, 0, 124, 200) << QRect(132, 0, 892, 768);
    QTest::newRow("against the right edge: the left")
        << QRect(900, 0, 124, 200) << QRect(0, 0, 892, 768);
    // A null rectangle stands for no strip on either side.
    QTest::newRow("across the screen: none") << QRect(0, 0, 1024, 200) << QRect();
}

void TestWindowPlacement::widerSide()
{
    QFETCH(QRect, occupied);
    QFETCH(QRect, expected);
    // In the centred row both strips are 442 wide, and the tie goes to the right.
    const QRect side = WindowPlacement::widerSide(occupied, QRect(0, 0, 1024, 768), 8);
    QCOMPARE(side, expected);
    // Widened by the gap on both sides, the strip must still not touch what it keeps clear of.
    if (!side.isNull())
        QVERIFY(!side.adjusted(-8, 0, 8, 0).intersects(occupied));
}

void TestWindowPlacement::underOrAbove_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");

    // The scores window, framed: 308 x 60. The game's frame is 124 x 210; 8 pixels between them.
    const QRect screen(0, 0, 1024, 768);
    // The box is 184 wider than the game, so it starts 92 to the left of it: 450 - 92 = 358. Its
    // top is 279 + 210 + 8 = 497.
    QTest::newRow("room below: centred under the game")
        << screen << QRect(450, 279, 124, 210) << QPoint(358, 497);
    QTest::newRow("the bottom edge just reached: still below")
        << screen << QRect(450, 490, 124, 210) << QPoint(358, 708);
    // Below, the box would end at 491 + 210 + 8 + 60 = 769, one past the screen; above, its top is
    // 491 - 8 - 60 = 423.
    QTest::newRow("one pixel short below: above, centred")
        << screen << QRect(450, 491, 124, 210) << QPoint(358, 423);
    QTest::newRow("game against the left edge: against it too")
        << screen << QRect(0, 279, 124, 210) << QPoint(0, 497);
    // Centred it would start at 808 and end at 1116, so it is held at 1024 - 308 = 716.
    QTest::newRow("game against the right edge: against it too")
        << screen << QRect(900, 279, 124, 210) << QPoint(716, 497);
    QTest::newRow("bottom right of a small screen: above, held in from the right")
        << QRect(0, 0, 640, 480) << QRect(500, 260, 124, 210) << QPoint(332, 192);
    // A panel along the top of the screen leaves the free area below it.
    QTest::newRow("room neither below nor above: under the top panel")
        << QRect(0, 24, 1024, 744) << QRect(450, 40, 124, 700) << QPoint(358, 24);
    QTest::newRow("on a second screen to the right: under the game there")
        << QRect(1024, 0, 1280, 1024) << QRect(1474, 279, 124, 210) << QPoint(1382, 497);
    // The limits are those of the room, not of a screen starting at 0: the right edge is 1024 +
    // 1280 = 2304, and 2304 - 308 = 1996.
    QTest::newRow("on a second screen, against its right edge")
        << QRect(1024, 0, 1280, 1024) << QRect(2180, 279, 124, 210) << QPoint(1996, 497);
}

void TestWindowPlacement::underOrAbove()
{
    QFETCH(QRect, room);
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    const QSize box(308, 60);

    const QPoint placed = WindowPlacement::underOrAbove(main, box, room, 8);
    QCOMPARE(placed, expected);
    const QRect frame(placed, box);
    QVERIFY(room.contains(frame));
    // Where the screen has the room, the two windows are the gap apart, the scores window
    // centred on the game where no edge holds it back.
    if (main.height() + 2 * (8 + box.height()) <= room.height()) {
        // Clear when grown by 8 and touching when grown by 9, the gap is exactly 8. The row with
        // the top panel never gets here, as 700 + 2 * 68 = 836 is more than its 744.
        QVERIFY(!frame.marginsAdded(QMargins(8, 8, 8, 8)).intersects(main));
        QVERIFY(frame.marginsAdded(QMargins(9, 9, 9, 9)).intersects(main));
    }
}

enum class Under { Below, Above, LeftAlone };
// Lets the table below hold the enum as a column.
Q_DECLARE_METATYPE(Under)

void TestWindowPlacement::placeUnder_data()
{
    QTest::addColumn<QString>("gameAt");
    QTest::addColumn<Under>("expected");
    QTest::newRow("mid-screen: below") << "middle" << Under::Below;
    QTest::newRow("at the bottom: above") << "bottom" << Under::Above;
    QTest::newRow("in the bottom right corner: above, on screen") << "corner" << Under::Above;
    QTest::newRow("game not on view: left where it is") << "hidden" << Under::LeftAlone;
}

// The windows as they come out on the screen, frames and all.
void TestWindowPlacement::placeUnder()
{
    QFETCH(QString, gameAt);
    QFETCH(Under, expected);
    QWidget game;
    game.resize(122, 182);
    const QRect room = game.screen()->availableGeometry();
    // Without a frame the 182 pixel high game leaves 19 pixels free below it, too few for the
    // scores window and the gap. In the corner it also has just 9 pixels to its right, where a
    // centred scores window needs 92.
    if (gameAt == QLatin1String("bottom"))
        game.move(room.center().x() - 61, room.bottom() - 200);
    else if (gameAt == QLatin1String("corner"))
        game.move(room.right() - 130, room.bottom() - 200);
    else
        game.move(room.center() - QPoint(61, 91));
    // In the hidden row the game has a position but is never shown, and that alone must keep the
    // scores window from being moved.
    if (gameAt != QLatin1String("hidden")) {
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
    }
    QWidget scores;
    scores.resize(306, 35);
    // A place of its own near the corner, which the hidden row expects to find unchanged.
    scores.move(room.topLeft() + QPoint(5, 5));

    // Called before the scores window is shown, so the position has to hold through the showing.
    WindowPlacement::placeUnder(&scores, &game);
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));

    const QRect main = game.frameGeometry();
    const QRect placed = scores.frameGeometry();
    if (expected == Under::LeftAlone) {
        QCOMPARE(placed.topLeft(), room.topLeft() + QPoint(5, 5));
        return;
    }
    QVERIFY(room.contains(placed));
    // QRect's bottom is its last row of pixels, so one more comes off to count the rows between: a
    // bottom of 181 and a top of 190 are 8 apart.
    if (expected == Under::Below)
        QCOMPARE(placed.top() - main.bottom() - 1, 8);
    else
        QCOMPARE(main.top() - placed.bottom() - 1, 8);
    // Centred, the odd pixel aside, unless held back by the screen's edge.
    const int outLeft = main.left() - placed.left(), outRight = placed.right() - main.right();
    // Only the corner row may end up against the right edge of the room; in another row that is a
    // failure.
    if (placed.right() < room.right())
        QVERIFY2(qAbs(outLeft - outRight) <= 1,
                 qPrintable(QStringLiteral("%1 pixels out on the left, %2 on the right")
                                .arg(outLeft).arg(outRight)));
    else
        QCOMPARE(gameAt, QStringLiteral("corner"));
}

QTEST_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
