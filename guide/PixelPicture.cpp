// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PixelPicture::PixelPicture(const QImage &picture, int scale, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_scale(scale)
{
    setFixedSize(picture.size() * scale);
}

int PixelPicture::deviceScale(qreal devicePixelRatio) const
{
    // The small allowance keeps a ratio such as 1.1 * 10 / 10 from falling just short.
    return std::max(1, int(std::floor(m_scale * devicePixelRatio + 1e-6)));
}

void PixelPicture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const int scale = deviceScale(ratio);
    if (m_shown.isNull() || m_shown.devicePixelRatio() != ratio
        || m_shown.width() != m_picture.width() * scale) {
        m_shown = m_picture.scaled(m_picture.size() * scale, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
        m_shown.setDevicePixelRatio(ratio);
    }
    // The margin is rounded to whole screen pixels, so the picture is copied pixel for pixel.
    const QSize margin = (QSizeF(size()) * ratio).toSize() - m_shown.size();
    const QPointF topLeft(std::floor(margin.width() / 2.0) / ratio,
                          std::floor(margin.height() / 2.0) / ratio);
    QPainter(this).drawImage(topLeft, m_shown);
}
