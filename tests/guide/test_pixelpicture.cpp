// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelPicture.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// A small picture of a few colours, each pixel unlike its neighbours.
QImage stripes(QImage::Format format)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(255, 255, 0)
                                  : (x + y) % 3 == 1 ? qRgb(0, 0, 0) : qRgb(200, 20, 90));
    return format == QImage::Format_RGB32 ? picture : picture.convertToFormat(format);
}

// Where the picture goes on the page: a whole number of screen pixels at every ratio tested.
const QPoint At(4, 4);

// `picture` drawn at its place on a white page of the given ratio, read back a screen pixel
// for each pixel.
QImage drawn(const PixelPicture &picture, qreal ratio)
{
    QImage page((QSizeF(picture.size() + QSize(8, 8)) * ratio).toSize(), QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    QPainter painter(&page);
    picture.draw(&painter, At, ratio);
    painter.end();
    page.setDevicePixelRatio(1);
    return page;
}

} // namespace

class TestPixelPicture : public QObject
{
    Q_OBJECT

private slots:
    void madeOnceWhenFirstNeeded_data();
    void madeOnceWhenFirstNeeded();
    void drawnAsSharpBlocks_data();
    void drawnAsSharpBlocks();
    void drawnBetweenScreenPixelsAsThePainterDrawsIt_data();
    void drawnBetweenScreenPixelsAsThePainterDrawsIt();
};

void TestPixelPicture::madeOnceWhenFirstNeeded_data()
{
    QTest::addColumn<bool>("drawnFirst");
    QTest::newRow("asked for") << false;
    QTest::newRow("drawn") << true;
}

// Its place is known before it is made; it is made the first time it is drawn or asked for,
// and only then, and kept.
void TestPixelPicture::madeOnceWhenFirstNeeded()
{
    QFETCH(bool, drawnFirst);
    int made = 0;
    const QImage source = stripes(QImage::Format_Indexed8);
    const PixelPicture picture([&made, &source] { ++made; return source; }, source.size(), 3);
    QCOMPARE(picture.size(), source.size() * 3);
    QCOMPARE(made, 0);
    QVERIFY(!picture.isMade());
    if (drawnFirst)
        drawn(picture, 1);
    else
        QCOMPARE(picture.picture(), source);
    QCOMPARE(made, 1);
    QVERIFY(picture.isMade());
    drawn(picture, 2);
    QCOMPARE(picture.picture(), source);
    QCOMPARE(made, 1);
}

void TestPixelPicture::drawnAsSharpBlocks_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("a byte a pixel at %g", ratio) << int(QImage::Format_Indexed8) << ratio;
        QTest::addRow("four bytes a pixel at %g", ratio) << int(QImage::Format_RGB32) << ratio;
    }
}

// Kept a byte a pixel or four, each picture pixel comes out as a square of whole screen pixels,
// as many as its place holds, centred in it.
void TestPixelPicture::drawnAsSharpBlocks()
{
    QFETCH(int, format);
    QFETCH(qreal, ratio);
    const QImage source = stripes(QImage::Format(format));
    const PixelPicture picture(source, 2);
    const int scale = picture.deviceScale(ratio);
    const QImage expected = source.convertToFormat(QImage::Format_RGB32)
                                .scaled(source.size() * scale, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
    const QImage page = drawn(picture, ratio);
    const QSize place = (QSizeF(picture.size()) * ratio).toSize();
    const QPoint corner = (QPointF(At) * ratio).toPoint()
        + QPoint((place.width() - expected.width()) / 2, (place.height() - expected.height()) / 2);
    QCOMPARE(page.copy(QRect(corner, expected.size())), expected);
    // Nothing of it falls outside its place.
    QImage outside = page;
    QPainter(&outside).fillRect(QRect((QPointF(At) * ratio).toPoint(), place), Qt::white);
    QImage white(page.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(outside, white);
}

void TestPixelPicture::drawnBetweenScreenPixelsAsThePainterDrawsIt_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    // What the page shows of it, as the window's edge cuts it off.
    QTest::addColumn<QRect>("shown");
    const QRect whole(0, 0, 24, 24);
    QTest::newRow("half a pixel down at 1.5") << 1.5 << QPointF(0, 1) << whole;
    QTest::newRow("half a pixel across at 1.5") << 1.5 << QPointF(1, 0) << whole;
    QTest::newRow("a quarter pixel down at 1.25") << 1.25 << QPointF(0, 0.2) << whole;
    QTest::newRow("half a pixel up, cut at the top, at 1.5")
        << 1.5 << QPointF(0, -5) << QRect(0, 0, 24, 7);
    QTest::newRow("half a pixel down, cut at the bottom, at 1.5")
        << 1.5 << QPointF(0, 3) << QRect(0, 6, 24, 18);
}

// Where a scrolled page puts it between screen pixels, a picture kept a byte a pixel comes out
// exactly as the painter draws that picture there itself.
void TestPixelPicture::drawnBetweenScreenPixelsAsThePainterDrawsIt()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(QRect, shown);
    const QImage source = stripes(QImage::Format_Indexed8);
    const PixelPicture picture(source, 2);
    const auto page = [ratio] {
        QImage image((QSizeF(24, 24) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage got = page();
    QPainter painter(&got);
    painter.setClipRect(shown);
    painter.translate(shift);
    picture.draw(&painter, At, ratio);
    painter.end();
    QImage expected = page();
    QPainter reference(&expected);
    reference.setClipRect(shown);
    reference.translate(shift + QPointF(At));
    const int scale = picture.deviceScale(ratio);
    const QSize margin = (QSizeF(picture.size()) * ratio).toSize() - source.size() * scale;
    reference.drawImage(QRectF(std::floor(margin.width() / 2.0) / ratio,
                               std::floor(margin.height() / 2.0) / ratio,
                               source.width() * scale / ratio, source.height() * scale / ratio),
                        source);
    reference.end();
    QCOMPARE(got, expected);
}

QTEST_MAIN(TestPixelPicture)
#include "test_pixelpicture.moc"
