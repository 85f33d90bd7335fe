// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <initializer_list>

class QImage;
class RetainedSurface;

// A skin picture cut into a border and a centre and stretched over an area: the corners keep
// their size, the edges stretch along the sides and the centre both ways. An edge is the outer
// band of the picture between two corners, as thick as the control's line.
class SkinPieces
{
public:
    struct Piece
    {
        QRect dest;
        QRect source;
    };

    // picture: the size of the skin picture; corner: the side of its square corners; edge: the
    // thickness of its edges; area: where the picture goes, in the control's pixels.
    SkinPieces(const QSize &picture, int corner, int edge, const QRect &area);

    Piece topLeft() const;
    Piece topRight() const;
    Piece bottomRight() const;
    Piece bottomLeft() const;
    Piece top() const;
    Piece right() const;
    Piece bottom() const;
    Piece left() const;
    Piece centre() const;

    // Draws the pieces in the order given, each stretched without smoothing. A control too small
    // for its corners gets only the pieces that still have a size.
    static void paint(RetainedSurface &surface, const QImage &picture,
                      std::initializer_list<Piece> pieces);

private:
    QSize m_picture;
    int m_corner;
    int m_edge;
    QRect m_area;
};
