// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QPainter;
class QPointF;

// Qt's raster engine splits a fill of 96 spans or more across its global pool of threads. The
// threads stay half a minute after their last work, each with a stack and a heap of its own, and
// their exit brings in code the process had not needed: a window that draws a tall picture once
// grows by more than the picture. Drawn in bands, no fill is that tall.
namespace BandedImage {

// Image lines a band: fewer spans than the pool is asked for, even where a scaled copy makes a
// fill of each line, or a frame's two sides and a handle's rounded ends make a few spans a line.
constexpr int Lines = 32;

// Draws `image` with its top left at `at`, as QPainter::drawImage(at, image) does, a band at a
// time. A picture of a byte a pixel is turned into the screen's pixels one band at a time as it
// is copied, not whole again for every band.
void draw(QPainter &painter, const QPointF &at, const QImage &image);

} // namespace BandedImage
