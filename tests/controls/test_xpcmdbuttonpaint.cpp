// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonBench.h"
#include "Label.h"
#include "xpcmdbutton.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The skinned button's surface: the nine pieces and the pixels they give, and its caption.
class TestXpCmdButtonPaint : public QObject
{
    Q_OBJECT
private slots:
    void skinIsItsFile();
    void ninePieces_data();
    void ninePieces();
    void grabbedLooks_data();
    void grabbedLooks();
    void edgesStretchAndCornersKeepTheirSize();
    void captionColourFollowsEnabled();
    void captionIsCentred();
    void sameLookIsNotDrawnAgain_data();
    void sameLookIsNotDrawnAgain();
};

// The skin is cut from the bare pixels carried beside its file: each cell, pixel for pixel, is
// the file's.
void TestXpCmdButtonPaint::skinIsItsFile()
{
    QVERIFY(QFile::exists(QStringLiteral(":/art/skin.rgba")));
    xpcmdbutton button;
    const PictureClip file(QImage(QStringLiteral(":/art/skin.gif")), 1, 5);
    QCOMPARE(file.CellWidth(), 18);
    for (short cell = 0; cell < 5; ++cell)
        QCOMPARE(button.skinSheet().GraphicCell(cell), file.GraphicCell(cell));
}

void TestXpCmdButtonPaint::ninePieces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("dests");
    QTest::addColumn<QList<QRect>>("sources");

    const QList<QRect> allSources = {{0, 0, 3, 3},  {15, 0, 3, 3}, {15, 18, 3, 3},
                                     {0, 18, 3, 3}, {3, 0, 12, 3}, {15, 3, 3, 15},
                                     {0, 3, 3, 15}, {3, 18, 12, 3}, {3, 3, 12, 15}};
    QTest::newRow("73 x 17") << QSize(73, 17)
                             << QList<QRect>{{0, 0, 3, 3},   {70, 0, 3, 3},  {70, 14, 3, 3},
                                             {0, 14, 3, 3},  {3, 0, 67, 3},  {70, 3, 3, 11},
                                             {0, 3, 3, 11},  {3, 14, 67, 3}, {3, 3, 67, 11}}
                             << allSources;
    QTest::newRow("7 x 7, one-pixel centre")
        << QSize(7, 7)
        << QList<QRect>{{0, 0, 3, 3}, {4, 0, 3, 3}, {4, 4, 3, 3}, {0, 4, 3, 3}, {3, 0, 1, 3},
                        {4, 3, 3, 1}, {0, 3, 3, 1}, {3, 4, 1, 3}, {3, 3, 1, 1}}
        << allSources;
    QTest::newRow("6 wide: no top, bottom or centre")
        << QSize(6, 17)
        << QList<QRect>{{0, 0, 3, 3}, {3, 0, 3, 3}, {3, 14, 3, 3}, {0, 14, 3, 3},
                        {3, 3, 3, 11}, {0, 3, 3, 11}}
        << QList<QRect>{allSources.mid(0, 4) + QList<QRect>{allSources[5], allSources[6]}};
    QTest::newRow("73 x 5: no sides or centre")
        << QSize(73, 5)
        << QList<QRect>{{0, 0, 3, 3}, {70, 0, 3, 3}, {70, 2, 3, 3}, {0, 2, 3, 3},
                        {3, 0, 67, 3}, {3, 2, 67, 3}}
        << QList<QRect>{allSources.mid(0, 5) + QList<QRect>{allSources[7]}};
    QTest::newRow("2 x 2: corners only") << QSize(2, 2)
                                         << QList<QRect>{{0, 0, 3, 3}, {-1, 0, 3, 3},
                                                         {-1, -1, 3, 3}, {0, -1, 3, 3}}
                                         << allSources.mid(0, 4);
}

void TestXpCmdButtonPaint::ninePieces()
{
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, dests);
    QFETCH(QList<QRect>, sources);
    xpcmdbutton button;
    DrawLog log(button.surface());
    button.resize(size);
    log.clear();
    button.setState(0);
    QCOMPARE(log.dests, dests);
    QCOMPARE(log.sources, sources);
    QVERIFY(!button.grab().isNull());
}

void TestXpCmdButtonPaint::grabbedLooks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRgb>("outline");

    QTest::newRow("Normal") << "state 0" << 0 << QRgb(0xFF003C74);
    QTest::newRow("Pressed") << "press" << 1 << QRgb(0xFF003C74);
    QTest::newRow("Disabled") << "disable" << 2 << QRgb(0xFFC9C7BA);
    QTest::newRow("Hover") << "move 10 8" << 3 << QRgb(0xFF003C74);
    QTest::newRow("Accented") << "state 1" << 4 << QRgb(0xFF003C74);
}

// The centre of each look on a grabbed 73 x 17 button, against the skin cell it was cut from.

// The centre of each look on a grabbed 73 x 17 button, against the skin cell it was cut from.
void TestXpCmdButtonPaint::grabbedLooks()
{
    QFETCH(QString, script);
    QFETCH(int, cell);
    QFETCH(QRgb, outline);

    Bench bench;
    bench.button->setCaption(QString());
    play(bench, script);
    // The bench's lone button takes the focus as its window opens; its dotted rectangle is no
    // part of the skin.
    bench.button->clearFocus();
    const QImage image = bench.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage skin = bench.button->skinSheet().GraphicCell(short(cell));
    QVERIFY(!skin.isNull());

    // The 12 x 15 centre of the cell is stretched to 67 x 11: every centre pixel of the button
    // is one of the cell's centre pixels, and the middle one is the middle of the cell's face.
    QSet<QRgb> centre;
    for (int y = 3; y < 18; ++y)
        for (int x = 3; x < 15; ++x)
            centre.insert(skin.pixel(x, y));
    for (const QPoint at : {QPoint(3, 3), QPoint(36, 8), QPoint(69, 13)})
        QVERIFY2(centre.contains(image.pixel(at)),
                 qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    QCOMPARE(QColor(image.pixel(36, 8)), QColor(skin.pixel(9, 10)));
    if (cell == 2)
        QCOMPARE(QColor(image.pixel(36, 8)), QColor(0xF5F4EA));
    QCOMPARE(QColor(image.pixel(0, 8)), QColor(outline));
    QCOMPARE(QColor(image.pixel(36, 0)), QColor(outline));
    QCOMPARE(QColor(image.pixel(72, 8)), QColor(outline));
    QCOMPARE(QColor(image.pixel(36, 16)), QColor(outline));
}

void TestXpCmdButtonPaint::edgesStretchAndCornersKeepTheirSize()
{
    Bench bench;
    bench.button->setCaption(QString());
    const QImage image = bench.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage skin = bench.button->skinSheet().GraphicCell(0);
    QCOMPARE(image.size(), QSize(73, 17));
    // The corners, pixel for pixel.
    QCOMPARE(image.copy(0, 0, 3, 3), skin.copy(0, 0, 3, 3));
    QCOMPARE(image.copy(70, 0, 3, 3), skin.copy(15, 0, 3, 3));
    QCOMPARE(image.copy(70, 14, 3, 3), skin.copy(15, 18, 3, 3));
    QCOMPARE(image.copy(0, 14, 3, 3), skin.copy(0, 18, 3, 3));
    // The outline runs unbroken along the stretched edges, and the rows under it keep the
    // colours of the cell's rows.
    for (int x = 3; x < 70; ++x) {
        QCOMPARE(image.pixel(x, 0), skin.pixel(9, 0));
        QCOMPARE(image.pixel(x, 16), skin.pixel(9, 20));
        QCOMPARE(image.pixel(x, 15), skin.pixel(9, 19));
    }
    for (int y = 3; y < 14; ++y) {
        QCOMPARE(image.pixel(0, y), skin.pixel(0, 10));
        QCOMPARE(image.pixel(72, y), skin.pixel(17, 10));
    }
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(0xDDD7C5));
    QCOMPARE(QColor(image.pixel(72, 16)), QColor(0xF9F8F2));
}

void TestXpCmdButtonPaint::captionColourFollowsEnabled()
{
    Bench bench;
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    bench.button->setEnabled(false);
    QCOMPARE(lbl->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(161, 161, 146));
    bench.button->setEnabled(true);
    QCOMPARE(lbl->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

void TestXpCmdButtonPaint::captionIsCentred()
{
    Bench bench;
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    for (const QString &caption : {QStringLiteral("Démarrer"), QStringLiteral("Verifier longer")}) {
        bench.button->setCaption(caption);
        QCOMPARE(lbl->size(), lbl->sizeHint());
        QCOMPARE(offCentre(*lbl, QSize(73, 17)), QString());
    }
    bench.button->resize(101, 31);
    QCOMPARE(offCentre(*lbl, QSize(101, 31)), QString());
}

// A move over the hovered control, or a property that leaves the resting look as it is, would
// draw the same pixels again: nothing is drawn and nothing repainted. A change of look draws all
// nine pieces.
void TestXpCmdButtonPaint::sameLookIsNotDrawnAgain_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("pieces");
    QTest::newRow("second move over it") << "move 10 8" << "move 11 8" << 0;
    QTest::newRow("move with the left button held") << "move 10 8" << "move 11 8 left" << 9;
    QTest::newRow("State 0 again") << "state 0" << "state 0" << 0;
    QTest::newRow("State 1 after 0") << "state 0" << "state 1" << 9;
    QTest::newRow("caption assigned at rest") << "" << "caption Go" << 0;
    QTest::newRow("caption assigned while hovered") << "move 10 8" << "caption Go" << 9;
    QTest::newRow("enabled again after disabled") << "disable" << "enable" << 9;
}

void TestXpCmdButtonPaint::sameLookIsNotDrawnAgain()
{
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(int, pieces);
    Bench bench;
    play(bench, before);
    DrawLog log(bench.button->surface());
    play(bench, script);
    QCOMPARE(log.dests.size(), pieces);
}

QTEST_MAIN(TestXpCmdButtonPaint)
#include "test_xpcmdbuttonpaint.moc"
