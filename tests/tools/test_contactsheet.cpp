// SPDX-License-Identifier: GPL-3.0-or-later
#include "contactsheet.h"

#include <QtTest>

class TestContactSheet : public QObject
{
    Q_OBJECT

private slots:
    void scalesWithoutSmoothingOverTheChecker();
    void tilesDoNotOverlap();
};

void TestContactSheet::scalesWithoutSmoothingOverTheChecker()
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    // One opaque pixel beside one clear pixel gives a hard edge, where smoothing would show as
    // mixed colours.
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    ContactSheet sheet("test");
    sheet.addPicture(picture, {"two.gif", "red, then clear"});
    const QImage rendered = sheet.render();

    const QRect place = sheet.pictureRect(0);
    QCOMPARE(place.size(), QSize(2 * ContactSheet::scale, ContactSheet::scale));
    // The picture's place must lie wholly inside the sheet, or the pixel reads below would leave
    // the image.
    QVERIFY(QRect(QPoint(0, 0), rendered.size()).contains(place));
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            const QRgb pixel = rendered.pixel(place.left() + x, place.top() + y);
            // The left half is the red pixel enlarged, the right half bare checker. The checker is
            // counted from the picture's own corner, not the sheet's.
            const QRgb expected = x < ContactSheet::scale ? qRgb(255, 0, 0)
                                                          : ContactSheet::checkerColour(x, y);
            QVERIFY2(pixel == expected, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestContactSheet::tilesDoNotOverlap()
{
    ContactSheet sheet("test", 400);
    // The pixels are never set, because only the places of the pictures are examined.
    const QImage wide(90, 21, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
        sheet.addPicture(wide, {"skin.gif", "a description long enough to wrap onto more lines"});
    const QImage rendered = sheet.render();
    for (int i = 0; i < sheet.count(); ++i) {
        QVERIFY(QRect(QPoint(0, 0), rendered.size()).contains(sheet.pictureRect(i)));
        // Starting at i + 1 takes each pair once: 0 with 1, 0 with 2, 1 with 2.
        for (int j = i + 1; j < sheet.count(); ++j)
            QVERIFY(!sheet.pictureRect(i).intersects(sheet.pictureRect(j)));
    }
}

QTEST_MAIN(TestContactSheet)
#include "test_contactsheet.moc"
