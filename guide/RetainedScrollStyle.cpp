// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetainedScrollStyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int KeptLooks = 4;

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
        kept.fill(widget->palette().color(QPalette::Window));
        QPainter on(&kept);
        QStyleOptionSlider placed(*bar);
        placed.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawComplexControl(control, &placed, &on, widget);
        on.end();
        // A copy, without the painter that an image once painted on keeps with it.
        m_looks.append(Look{key, kept.copy()});
    }
    m_looks.move(found, 0);
    if (m_looks.size() > KeptLooks)
        m_looks.removeLast();
    painter->drawImage(bar->rect.topLeft(), m_looks.first().picture);
}
