// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandedImage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace BandedImage {

void draw(QPainter &painter, const QPointF &at, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    const bool indexed = image.format() == QImage::Format_Indexed8;
    QImage band;
    QVector<QRgb> colours;
    if (indexed) {
        // One buffer serves every band, and is no taller than the image.
        band = QImage(image.width(), std::min(Lines, image.height()),
                      image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        colours = image.colorTable();
    }
    for (int top = 0; top < image.height(); top += Lines) {
        // The last band takes what is left: 70 lines go as 32, 32 and 6.
        const int lines = std::min(Lines, image.height() - top);
        // The painter works in logical units: at ratio 2 the second band starts 16 below the
        // first.
        const QRectF target(at.x(), at.y() + top / ratio, image.width() / ratio, lines / ratio);
        if (!indexed) {
            painter.drawImage(target, image, QRectF(0, top, image.width(), lines));
            continue;
        }
        const uchar *in = image.constScanLine(top);
        uchar *out = band.bits();
        // Scan lines can be padded, so both pointers advance by the stride and not by the width.
        for (int y = 0; y < lines; ++y) {
            std::transform(in, in + image.width(), reinterpret_cast<QRgb *>(out),
                           [table = colours.constData()](uchar index) { return table[index]; });
            in += image.bytesPerLine();
            out += band.bytesPerLine();
        }
        // Only the lines just filled are drawn, as a shorter last band leaves older rows below
        // them.
        painter.drawImage(target, band, QRectF(0, 0, band.width(), lines));
    }
}

} // namespace BandedImage
