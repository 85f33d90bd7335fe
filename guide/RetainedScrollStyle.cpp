// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetainedScrollStyle.h"

#include "FewColours.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int KeptLooks = 4;
// Qt's raster engine splits a fill of 96 spans or more across its pool of threads. A band this
// many lines of the image high holds fewer, even scaled, where a frame's two sides make two
// spans a line and the handle's rounded ends a few more.
constexpr int BandLines = 32;

// The band height, in the bar's own units, that covers whole lines of the image at `ratio`; 0
// where no band does, and the bar is painted whole.
int bandHeight(qreal ratio)
{
    for (int band = int(BandLines / ratio); band > 0; --band) {
        const qreal lines = band * ratio;
        if (std::abs(lines - std::round(lines)) < 1e-6)
            return band;
    }
    return 0;
}

} // namespace

RetainedScrollStyle::RetainedScrollStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void RetainedScrollStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex *option, QPainter *painter,
                                             const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !widget || !painter->device()
        || !painter->transform().isIdentity()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    // All that the bar's look is drawn from.
    const QVector<qint64> key{bar->rect.width(), bar->rect.height(), qint64(bar->state),
                              qint64(bar->subControls), qint64(bar->activeSubControls),
                              bar->minimum, bar->maximum, bar->sliderPosition, bar->sliderValue,
                              bar->pageStep, bar->singleStep, bar->orientation, bar->upsideDown,
                              qint64(bar->palette.cacheKey()), qint64(ratio * 1000),
                              qint64(bar->direction)};
    int found = 0;
    while (found < m_looks.size() && m_looks[found].key != key)
        ++found;
    if (found == m_looks.size()) {
        // On the window's own colour, which the bar is painted over.
        QImage kept((QSizeF(bar->rect.size()) * ratio).toSize(), QImage::Format_RGB32);
        kept.setDevicePixelRatio(ratio);
        QStyleOptionSlider placed(*bar);
        placed.rect.moveTopLeft(QPoint(0, 0));
        // Painted a band at a time, each band the whole bar moved up over an image a band high:
        // no fill is then tall enough to start the pool's threads, each with a stack and a heap
        // of its own that the process keeps. The style sets clips of its own, so the bands are
        // images, not clips of one image.
        const int band = bandHeight(ratio);
        const int lines = band > 0 ? int(std::lround(band * ratio)) : kept.height();
        for (int top = 0; top < kept.height(); top += lines) {
            // Filled with the window's own colour, which the bar is painted over.
            QImage piece(kept.width(), lines, QImage::Format_RGB32);
            piece.setDevicePixelRatio(ratio);
            piece.fill(widget->palette().color(QPalette::Window));
            QPainter on(&piece);
            on.translate(0, -top / ratio);
            QProxyStyle::drawComplexControl(control, &placed, &on, widget);
            on.end();
            for (int y = top; y < std::min(top + lines, kept.height()); ++y)
                std::copy_n(piece.constScanLine(y - top), kept.bytesPerLine(), kept.scanLine(y));
        }
        m_looks.append(Look{key, FewColours::indexed(kept)});
    }
    m_looks.move(found, 0);
    if (m_looks.size() > KeptLooks)
        m_looks.removeLast();
    // Copied a band at a time too: where the screen's pixels are not the image's (a scaled
    // screen, a window of another depth), a copy is a fill as well. A kept look of a byte a pixel
    // is turned into the screen's pixels a band at a time, here: handed to the painter as it is,
    // the whole picture would be converted again for every band.
    const QImage &picture = m_looks.first().picture;
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    QImage band;
    QVector<QRgb> colours;
    if (indexed) {
        band = QImage(picture.width(), std::min(BandLines, picture.height()), QImage::Format_RGB32);
        band.setDevicePixelRatio(ratio);
        colours = picture.colorTable();
    }
    for (int top = 0; top < picture.height(); top += BandLines) {
        const int lines = std::min(BandLines, picture.height() - top);
        const QRectF target(bar->rect.x(), bar->rect.y() + top / ratio, picture.width() / ratio,
                            lines / ratio);
        if (!indexed) {
            painter->drawImage(target, picture, QRectF(0, top, picture.width(), lines));
            continue;
        }
        const uchar *in = picture.constScanLine(top);
        uchar *out = band.bits();
        for (int y = 0; y < lines; ++y) {
            std::transform(in, in + picture.width(), reinterpret_cast<QRgb *>(out),
                           [table = colours.constData()](uchar index) { return table[index]; });
            in += picture.bytesPerLine();
            out += band.bytesPerLine();
        }
        painter->drawImage(target, band, QRectF(0, 0, band.width(), lines));
    }
}
