// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PixelPicture::PixelPicture(const QImage &picture, int scale)
    : m_picture(picture), m_size(picture.size()), m_scale(scale)
{
}

PixelPicture::PixelPicture(std::function<QImage()> make, QSize size, int scale)
    : m_make(std::move(make)), m_size(size), m_scale(scale)
{
}

QImage PixelPicture::picture() const
{
    if (m_make) {
        m_picture = m_make();
        m_make = nullptr;
    }
    return m_picture;
}

namespace {

// Whether `rect` lands on whole screen pixels, only moved and scaled.
bool onWholePixels(const QTransform &toDevice, const QRectF &rect)
{
    if (toDevice.type() > QTransform::TxScale)
        return false;
    const QRectF device = toDevice.mapRect(rect);
    const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(device.left()) && whole(device.top()) && whole(device.right())
        && whole(device.bottom());
}

// A picture kept a byte a pixel, as a copy of four bytes a pixel: the painter blows those up onto
// whole pixels in one pass, and the others pixel by pixel. Between screen pixels the two round
// its edges differently, and there the kept picture is drawn as it is.
QImage fourBytes(const QImage &kept)
{
    if (kept.format() != QImage::Format_Indexed8)
        return kept;
    return kept.convertToFormat(kept.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

} // namespace

int PixelPicture::deviceScale(qreal devicePixelRatio) const
{
    // The small allowance keeps a ratio such as 1.1 * 10 / 10 from falling just short.
    return std::max(1, int(std::floor(m_scale * devicePixelRatio + 1e-6)));
}

// Drawn blown up by the painter, unsmoothed, rather than from a blown-up copy: the guide shows some
// sixty pictures at once, and the copies would hold sixteen times their pixels for no better look.
void PixelPicture::draw(QPainter *painter, const QPoint &topLeft, qreal ratio) const
{
    const QSize shown = m_size * deviceScale(ratio);
    // The margin is rounded to whole screen pixels, so each picture pixel lands on whole ones.
    const QSize margin = (QSizeF(size()) * ratio).toSize() - shown;
    const QRectF target(std::floor(margin.width() / 2.0) / ratio,
                        std::floor(margin.height() / 2.0) / ratio, shown.width() / ratio,
                        shown.height() / ratio);
    painter->save();
    painter->translate(topLeft);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage kept = picture();
    painter->drawImage(target, onWholePixels(painter->deviceTransform(), target) ? fourBytes(kept)
                                                                                 : kept);
    painter->restore();
}
