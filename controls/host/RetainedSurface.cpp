// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetainedSurface.h"

// Draws in passes: `begin` opens the painter on the kept image, the drawing calls use it, and
// `end` closes it. A pass must be closed before the next `begin`, which may replace the image
// under the painter.
void RetainedSurface::begin(const QSize &size, qreal devicePixelRatio)
{
    if (!matches(size, devicePixelRatio)) {
        // Rounded to whole device pixels: 113 by 59 at ratio 1.5 gives 170 by 89. `matches` must
        // round alike, or every pass would start a new image.
        const QSize device = (QSizeF(size) * devicePixelRatio).toSize();
        m_image = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_image.setDevicePixelRatio(devicePixelRatio);
        m_image.fill(Qt::white);
    }
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void RetainedSurface::clear(const QColor &color)
{
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), color);
    // `paintPicture` needs this mode back for transparent pixels to keep what lies under them.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void RetainedSurface::paintPicture(const QImage &picture, const QRect &dest, const QRect &source)
{
    m_painter.drawImage(dest, picture, source);
    if (m_observer)
        m_observer(dest, source);
}

void RetainedSurface::end()
{
    m_painter.end();
}

bool RetainedSurface::matches(const QSize &size, qreal devicePixelRatio) const
{
    return !m_image.isNull() && m_image.devicePixelRatio() == devicePixelRatio
        && m_image.size() == (QSizeF(size) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
}
