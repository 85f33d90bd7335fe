// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetainedScrollStyle.h"

#include "BandedImage.h"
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

// The band height, in the bar's own units, that covers whole lines of the image at `ratio`; 0
// where no band does, and the bar is painted whole.
int bandHeight(qreal ratio)
{
    for (int band = int(BandedImage::Lines / ratio); band > 0; --band) {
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
    // screen, a window of another depth), a copy is a fill as well.
    BandedImage::draw(*painter, bar->rect.topLeft(), m_looks.first().picture);
}
