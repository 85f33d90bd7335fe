// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;

// A small picture shown at a whole number of screen pixels per picture pixel, without smoothing,
// so each of its pixels stays a sharp square at any device pixel ratio. It takes `scale` logical
// pixels per picture pixel; where the ratio makes that a fraction of a screen pixel, the picture
// takes the largest whole number that still fits and is centred in its place.
class PixelPicture
{
public:
    PixelPicture(const QImage &picture, int scale);

    QImage picture() const { return m_picture; }
    // Its place, in logical pixels.
    QSize size() const { return m_picture.size() * m_scale; }
    // Screen pixels per picture pixel at a device pixel ratio.
    int deviceScale(qreal devicePixelRatio) const;
    // Into its place at `topLeft`, on a painter of the given device pixel ratio.
    void draw(QPainter *painter, const QPoint &topLeft, qreal devicePixelRatio) const;

private:
    QImage m_picture;
    int m_scale;
};
