// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandedImage.h"

#include "ProcessThreads.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// A picture whose every line differs from its neighbours, so that a band put one line off shows.
QImage stripes(int width, int height, QImage::Format format, qreal ratio)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (y * 53) % 256, (x + y) % 7 * 36,
                                       format == QImage::Format_ARGB32 ? 128 + y % 2 * 127 : 255));
    image = format == QImage::Format_Indexed8
        ? image.convertToFormat(QImage::Format_RGB32).convertToFormat(format, Qt::ThresholdDither)
        : image.convertToFormat(format);
    image.setDevicePixelRatio(ratio);
    return image;
}

// `picture` drawn by `draw` at (3, 5) on a window's surface at `ratio`, filled with magenta first.
template<typename Draw>
QImage drawn(const QImage &picture, qreal ratio, Draw draw)
{
    const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio() + QSizeF(6, 10);
    QImage surface((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::magenta);
    QPainter painter(&surface);
    draw(painter, QPointF(3, 5), picture);
    return surface;
}

} // namespace

class TestBandedImage : public QObject
{
    Q_OBJECT

private slots:
    // First, before anything else in the process has painted and started the pool's threads.
    void startsNoPaintingThreads();
    void drawsWhatThePainterDraws_data();
    void drawsWhatThePainterDraws();
};

void TestBandedImage::startsNoPaintingThreads()
{
    const int before = processThreads();
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8})
            drawn(stripes(120, int(400 * ratio), format, ratio), ratio, BandedImage::draw);
    QCOMPARE(processThreads(), before);
    // Drawn whole, the same picture has the pool start its threads: the count above could grow.
    drawn(stripes(120, 800, QImage::Format_ARGB32, 2), 2,
          [](QPainter &painter, const QPointF &at, const QImage &image) {
              painter.drawImage(at, image);
          });
    QVERIFY(processThreads() > before);
}

void TestBandedImage::drawsWhatThePainterDraws_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("height");
    QTest::addColumn<QImage::Format>("format");
    // A picture shorter than a band, one band, one line more, and many with a short last one;
    // opaque, with see-through lines, and of a byte a pixel.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (const int lines : {7, 32, 33, 153, 230})
            for (const QImage::Format format :
                 {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8})
                QTest::addRow("x%g, %d lines, format %d", ratio, lines, int(format))
                    << ratio << lines << format;
}

void TestBandedImage::drawsWhatThePainterDraws()
{
    QFETCH(qreal, ratio);
    QFETCH(int, height);
    QFETCH(QImage::Format, format);
    const QImage picture = stripes(41, height, format, ratio);
    const auto whole = [](QPainter &painter, const QPointF &at, const QImage &image) {
        painter.drawImage(at, image);
    };
    QCOMPARE(drawn(picture, ratio, BandedImage::draw), drawn(picture, ratio, whole));
}

QTEST_MAIN(TestBandedImage)
#include "test_bandedimage.moc"
