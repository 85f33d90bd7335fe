// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinPieces.h"

#include "RetainedSurface.h"

// Pairs nine rectangles of a skin picture with the rectangles they fill in an area. The piece
// methods only calculate, from the four values stored here; paint is static and draws just the
// pieces its caller lists, so where two overlap the later one covers the earlier.
SkinPieces::SkinPieces(const QSize &picture, int corner, int edge, const QRect &area)
    : m_picture(picture), m_corner(corner), m_edge(edge), m_area(area)
{
}

// Each piece is written out from the area's own sides rather than through QRect's right() and
// bottom(), which stop one pixel short of them.

SkinPieces::Piece SkinPieces::topLeft() const
{
    const int c = m_corner;
    return {{m_area.x(), m_area.y(), c, c}, {0, 0, c, c}};
}

SkinPieces::Piece SkinPieces::topRight() const
{
    const int c = m_corner;
    // With a picture 20 wide, a corner of 4 and an area 100 wide at x 10, the piece goes to x 106
    // and covers 106 to 109, taken from x 16 of the picture.
    return {{m_area.x() + m_area.width() - c, m_area.y(), c, c}, {m_picture.width() - c, 0, c, c}};
}

SkinPieces::Piece SkinPieces::bottomRight() const
{
    const int c = m_corner;
    return {{m_area.x() + m_area.width() - c, m_area.y() + m_area.height() - c, c, c},
            {m_picture.width() - c, m_picture.height() - c, c, c}};
}

SkinPieces::Piece SkinPieces::bottomLeft() const
{
    const int c = m_corner;
    return {{m_area.x(), m_area.y() + m_area.height() - c, c, c}, {0, m_picture.height() - c, c, c}};
}

SkinPieces::Piece SkinPieces::top() const
{
    const int c = m_corner;
    // With a corner of 4, a picture 20 wide and an area 100 wide, 12 source pixels stretch over
    // 92.
    return {{m_area.x() + c, m_area.y(), m_area.width() - 2 * c, m_edge},
            {c, 0, m_picture.width() - 2 * c, m_edge}};
}

SkinPieces::Piece SkinPieces::right() const
{
    const int c = m_corner;
    return {{m_area.x() + m_area.width() - m_edge, m_area.y() + c, m_edge, m_area.height() - 2 * c},
            {m_picture.width() - m_edge, c, m_edge, m_picture.height() - 2 * c}};
}

SkinPieces::Piece SkinPieces::bottom() const
{
    const int c = m_corner;
    return {{m_area.x() + c, m_area.y() + m_area.height() - m_edge, m_area.width() - 2 * c, m_edge},
            {c, m_picture.height() - m_edge, m_picture.width() - 2 * c, m_edge}};
}

SkinPieces::Piece SkinPieces::left() const
{
    const int c = m_corner;
    return {{m_area.x(), m_area.y() + c, m_edge, m_area.height() - 2 * c},
            {0, c, m_edge, m_picture.height() - 2 * c}};
}

SkinPieces::Piece SkinPieces::centre() const
{
    const int c = m_corner;
    // The centre starts a whole corner inside the area, not an edge's thickness. With a corner of
    // 4 and an edge of 1, the 3 pixels between them belong to neither piece.
    return {{m_area.x() + c, m_area.y() + c, m_area.width() - 2 * c, m_area.height() - 2 * c},
            {c, c, m_picture.width() - 2 * c, m_picture.height() - 2 * c}};
}

void SkinPieces::paint(RetainedSurface &surface, const QImage &picture,
                       std::initializer_list<Piece> pieces)
{
    // With a corner of 4 in an area 6 wide, the top piece is 6 - 8 = -2 wide and is skipped, while
    // the left and right corners keep their 4 pixels and overlap by 2.
    for (const Piece &piece : pieces)
        if (piece.dest.width() > 0 && piece.dest.height() > 0)
            surface.paintPicture(picture, piece.dest, piece.source);
}
