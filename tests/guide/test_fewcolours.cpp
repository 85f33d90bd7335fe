// SPDX-License-Identifier: GPL-3.0-or-later
#include "FewColours.h"

#include <QTest>

// Checks that FewColours::indexed turns a picture of up to 256 colours into an 8-bit indexed one
// and gives one with more colours back as RGB32, with the same pixels and pixel ratio both ways.
// Each data row sets how many colours are painted and which format must come out.
class TestFewColours : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryPixel_data();
    void keepsEveryPixel();
};

void TestFewColours::keepsEveryPixel_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("one colour") << 1 << 1.0 << true;
    QTest::newRow("a face's few, scaled screen") << 7 << 2.0 << true;
    QTest::newRow("as many as a byte holds") << 256 << 1.0 << true;
    QTest::newRow("one more") << 257 << 1.0 << false;
}

void TestFewColours::keepsEveryPixel()
{
    QFETCH(int, colours);
    QFETCH(qreal, ratio);
    QFETCH(bool, indexed);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // Colours that differ in every channel, strewn over the rows.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Every other row repeats the one above it.
            const int c = (x * 7 + (y / 2) * 13) % colours;
            // Red and green repeat after 256 colours, so blue sets the 257th apart: c = 256 gives
            // (0, 255, 100), where c = 0 gives (0, 255, 0).
            picture.setPixel(x, y, qRgb(c % 256, 255 - c % 256, c / 256 * 100));
        }
    const QImage got = FewColours::indexed(picture);
    QCOMPARE(got.format(), indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    QCOMPARE(got.devicePixelRatio(), ratio);
    if (indexed)
        QCOMPARE(got.colorCount(), colours);
    // Back in RGB32, the pixels can be compared whichever format came out.
    QCOMPARE(got.convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_APPLESS_MAIN(TestFewColours)
#include "test_fewcolours.moc"
