// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>

// A sprite sheet: one picture cut into a grid of equal cells, numbered row by row from 0. The
// cells are cut once, when the sheet is made, so handing one out costs no copy.
class PictureClip
{
public:
    PictureClip() = default;
    PictureClip(const QImage &picture, int rows, int cols);

    int CellWidth() const;
    int CellHeight() const;
    // A null image for a number outside the grid.
    QImage GraphicCell(short index) const;

private:
    void cut();

    QImage m_picture;
    int m_rows = 1;
    int m_cols = 1;
    QList<QImage> m_cells;
};
