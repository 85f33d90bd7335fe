// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideSheet.h"

#include "GuideCell.h"
#include "GuideText.h"


#include <QEvent>

#include <algorithm>

namespace {

constexpr int Margin = 10;
constexpr int ColumnGap = 18;
constexpr int RowGap = 4;
// Between a group and the heading of the next one.
constexpr int BlockGap = 10;

} // namespace

GuideSheet::GuideSheet(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GuideSheet::addText(GuideText *text)
{
    text->setParent(this);
    Block block;
    block.text = text;
    m_blocks << block;
    m_heights.clear();
}

void GuideSheet::addCells(const QVector<GuideCell *> &cells)
{
    Block block;
    block.cells = cells;
    for (GuideCell *cell : cells) {
        cell->setParent(this);
        block.cellWidth = std::max(block.cellWidth, cell->preferredWidth());
    }
    m_blocks << block;
    m_heights.clear();
}

int GuideSheet::widthForColumns(int columns) const
{
    int widest = 0;
    for (const Block &block : m_blocks)
        if (!block.cells.isEmpty()) {
            const int shown = std::min<int>(columns, block.cells.size());
            widest = std::max(widest, shown * block.cellWidth + (shown - 1) * ColumnGap);
        }
    return widest + 2 * Margin;
}

int GuideSheet::arrange(int width, bool apply) const
{
    const int inner = std::max(1, width - 2 * Margin);
    int y = Margin;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const Block &block = m_blocks[b];
        if (block.text) {
            const int height = block.text->heightForWidth(inner);
            if (apply)
                block.text->setGeometry(Margin, y, inner, height);
            y += height + RowGap;
            continue;
        }
        // As many columns as fit, all of them sharing the width that is left over.
        const int count = block.cells.size();
        const int columns = std::clamp((inner + ColumnGap) / (block.cellWidth + ColumnGap), 1,
                                       std::max(1, count));
        const int rows = (count + columns - 1) / std::max(1, columns);
        const int cellWidth = (inner - (columns - 1) * ColumnGap) / columns;
        QVector<int> heights(rows, 0);
        for (int i = 0; i < count; ++i)
            heights[i % rows] = std::max(heights[i % rows], block.cells[i]->heightForWidth(cellWidth));
        QVector<int> tops(rows, y);
        for (int row = 1; row < rows; ++row)
            tops[row] = tops[row - 1] + heights[row - 1] + RowGap;
        if (apply)
            for (int i = 0; i < count; ++i)
                block.cells[i]->setGeometry(Margin + (i / rows) * (cellWidth + ColumnGap),
                                            tops[i % rows], cellWidth, heights[i % rows]);
        y = tops.isEmpty() ? y : tops.last() + heights.last();
        y += b + 1 < m_blocks.size() ? BlockGap : 0;
    }
    return y + Margin;
}

int GuideSheet::heightForWidth(int width) const
{
    auto found = m_heights.constFind(width);
    if (found == m_heights.constEnd())
        found = m_heights.insert(width, arrange(width, false));
    return *found;
}

// The window sizes the page for the room it has (FaceGuide::fitTo); a layout that asks before
// that gets the widest width and no height, rather than a whole page laid out for nothing.
QSize GuideSheet::sizeHint() const
{
    return QSize(widthForColumns(4), 0);
}

QSize GuideSheet::minimumSizeHint() const
{
    return QSize(0, 0);
}

// Another font lays every text out anew.
void GuideSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_heights.clear();
    QWidget::changeEvent(event);
}

void GuideSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}
