// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <functional>

class QPainter;

// A small picture shown at a whole number of screen pixels per picture pixel, without smoothing,
// so each of its pixels stays a sharp square at any device pixel ratio. It takes `scale` logical
// pixels per picture pixel; where the ratio makes that a fraction of a screen pixel, the picture
// takes the largest whole number that still fits and is centred in its place.
class PixelPicture
{
public:
    PixelPicture(const QImage &picture, int scale);
    // A picture of `size` pixels that `make` makes the first time it is shown or asked for, and
    // that is kept from then on: a page of many pictures makes only those it shows.
    PixelPicture(std::function<QImage()> make, QSize size, int scale);

    QImage picture() const;
    // Whether the picture has been made yet; one given as it is has.
    bool isMade() const { return !m_make; }
    // Its place, in logical pixels.
    QSize size() const { return m_size * m_scale; }
    // Screen pixels per picture pixel at a device pixel ratio.
    int deviceScale(qreal devicePixelRatio) const;
    // Into its place at `topLeft`, on a painter of the given device pixel ratio.
    void draw(QPainter *painter, const QPoint &topLeft, qreal devicePixelRatio) const;

private:
    mutable std::function<QImage()> m_make;
    mutable QImage m_picture;
    QSize m_size;
    int m_scale;
};
