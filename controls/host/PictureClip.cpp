// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureClip.h"

PictureClip::PictureClip(const QImage &picture, int rows, int cols)
    : m_picture(picture), m_rows(rows), m_cols(cols)
{
    cut();
}

int PictureClip::CellWidth() const
{
    return m_cols > 0 ? m_picture.width() / m_cols : 0;
}

int PictureClip::CellHeight() const
{
    return m_rows > 0 ? m_picture.height() / m_rows : 0;
}

QImage PictureClip::GraphicCell(short index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : QImage();
}

void PictureClip::cut()
{
    m_cells.clear();
    const int width = CellWidth();
    const int height = CellHeight();
    if (width <= 0 || height <= 0)
        return;
    // One opaque format for every cell: the pieces are plain copies, and drawing them needs no
    // conversion on the way.
    const QImage sheet = m_picture.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < m_rows; ++row)
        for (int col = 0; col < m_cols; ++col)
            m_cells.append(sheet.copy(col * width, row * height, width, height));
}
