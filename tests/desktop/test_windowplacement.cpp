// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QTest>

// Where a box opens beside the main window: to the right, else to the left, else below, else
// nowhere in particular; never over the main window while the screen has room.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void beside_data();
    void beside();
    void widerSide_data();
    void widerSide();
};

using Place = std::optional<QPoint>;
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
    QTest::newRow("right edge just fits")
        << QRect(692, 284, 124, 200) << box << Place(QPoint(824, 284));
    QTest::newRow("one pixel short on the right: to the left")
        << QRect(693, 284, 124, 200) << box << Place(QPoint(485, 284));
    QTest::newRow("no room beside: below, left edges level")
        << QRect(150, 100, 724, 200) << box << Place(QPoint(150, 308));
    QTest::newRow("below, held inside the screen")
        << QRect(0, 100, 1024, 200) << QSize(1024, 100) << Place(QPoint(0, 308));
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
    QTest::newRow("a box on the right: the left")
        << QRect(450, 284, 390, 200) << QRect(0, 0, 442, 768);
    QTest::newRow("against the left edge: the right")
        << QRect(0, 0, 124, 200) << QRect(132, 0, 892, 768);
    QTest::newRow("against the right edge: the left")
        << QRect(900, 0, 124, 200) << QRect(0, 0, 892, 768);
    QTest::newRow("across the screen: none") << QRect(0, 0, 1024, 200) << QRect();
}

void TestWindowPlacement::widerSide()
{
    QFETCH(QRect, occupied);
    QFETCH(QRect, expected);
    const QRect side = WindowPlacement::widerSide(occupied, QRect(0, 0, 1024, 768), 8);
    QCOMPARE(side, expected);
    if (!side.isNull())
        QVERIFY(!side.adjusted(-8, 0, 8, 0).intersects(occupied));
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
