// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

// The kept drawing image of a control: what is drawn into it stays until it is drawn over, and
// the control only blits it when it is exposed. It holds device pixels for the screen's pixel
// ratio, while every coordinate given to it is a logical pixel.
class RetainedSurface
{
public:
    // Told of every picture drawn: the destination and the source rectangle, logical pixels.
    using Observer = std::function<void(const QRect &dest, const QRect &source)>;

    // Opens a drawing pass over a surface of `size` logical pixels; the image is made anew only
    // when the size or the ratio has changed, so what it held before stays under the new draws.
    void begin(const QSize &size, qreal devicePixelRatio);
    void clear(const QColor &color);
    // Stretches the source rectangle of the picture into the destination, pixel by pixel with no
    // smoothing; transparent pixels of the picture leave the surface as it was.
    void paintPicture(const QImage &picture, const QRect &dest, const QRect &source);
    void end();

    const QImage &image() const { return m_image; }
    bool matches(const QSize &size, qreal devicePixelRatio) const;
    // Whether it holds `size` logical pixels, at the ratio it was last made for.
    bool holds(const QSize &size) const { return matches(size, m_image.devicePixelRatio()); }
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    QImage m_image;
    QPainter m_painter;
    Observer m_observer;
};
