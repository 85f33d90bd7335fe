// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureClip.h"

#include <QImage>
#include <QTest>

// The sprite sheet a control's skin is cut from.
class TestPictureClip : public QObject
{
    Q_OBJECT
private slots:
    void sheetCutsEqualCells();
};

void TestPictureClip::sheetCutsEqualCells()
{
    QImage picture(90, 21, QImage::Format_RGB32);
    // Red tells the cell, green and blue the position inside it. The last pixel of cell 3 is at x
    // = 71, y = 20 in the picture and holds (120, 17, 20).
    for (int n = 0; n < 5; ++n)
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 18; ++x)
                picture.setPixel(18 * n + x, y, qRgb(40 * n, x, y));
    // One row of five columns: 90 / 5 = 18 wide, 21 / 1 = 21 high.
    const PictureClip sheet(picture, 1, 5);
    QCOMPARE(sheet.CellWidth(), 18);
    QCOMPARE(sheet.CellHeight(), 21);
    for (short n = 0; n < 5; ++n) {
        const QImage cell = sheet.GraphicCell(n);
        QCOMPARE(cell.size(), QSize(18, 21));
        QCOMPARE(cell.pixel(0, 0), qRgb(40 * n, 0, 0));
        QCOMPARE(cell.pixel(17, 20), qRgb(40 * n, 17, 20));
    }
    // Indices run from 0 to 4; one outside gives a null image.
    QVERIFY(sheet.GraphicCell(5).isNull());
    QVERIFY(sheet.GraphicCell(-1).isNull());
}

QTEST_MAIN(TestPictureClip)
#include "test_pictureclip.moc"
