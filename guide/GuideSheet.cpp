// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideSheet.h"

#include "GuideSheetAccessible.h"
#include "GuideText.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 10;
constexpr int ColumnGap = 18;
constexpr int RowGap = 4;
// Between a group and the heading of the next one.
constexpr int BlockGap = 10;

GuideCell::Arrangement unplaced(const GuideCell &cell)
{
    GuideCell::Arrangement arrangement;
    arrangement.pictures.resize(cell.faces().size());
    arrangement.characters.resize(cell.faces().size());
    return arrangement;
}

} // namespace

GuideSheet::GuideSheet(QWidget *parent) : QWidget(parent)
{
    GuideSheetAccessible::install();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

GuideSheet::~GuideSheet() = default;

void GuideSheet::addText(std::unique_ptr<GuideText> text)
{
    Block block;
    block.text = std::move(text);
    m_blocks.push_back(std::move(block));
    m_heights.clear();
}

void GuideSheet::addCells(std::vector<std::unique_ptr<GuideCell>> cells)
{
    Block block;
    for (const auto &cell : cells)
        block.cellWidth = std::max(block.cellWidth, cell->preferredWidth());
    block.cells = std::move(cells);
    m_blocks.push_back(std::move(block));
    m_heights.clear();
}

QVector<const GuideCell *> GuideSheet::cells() const
{
    QVector<const GuideCell *> all;
    for (const Block &block : m_blocks)
        for (const auto &cell : block.cells)
            all << cell.get();
    return all;
}

QVector<QRect> GuideSheet::cellRects() const
{
    QVector<QRect> all;
    for (const Block &block : m_blocks)
        for (size_t c = 0; c < block.cells.size(); ++c)
            all << (int(c) < block.cellRects.size() ? block.cellRects[c] : QRect());
    return all;
}

QVector<GuideSheet::Piece> GuideSheet::pieces() const
{
    QVector<Piece> all;
    for (const Block &block : m_blocks) {
        if (block.text) {
            all << Piece{QAccessible::StaticText, block.textRect, block.text->text(), QRect(),
                         block.text.get(), nullptr};
            continue;
        }
        for (int c = 0; c < int(block.cells.size()); ++c) {
            const GuideCell &cell = *block.cells[c];
            // Not laid out yet, every piece is there, nowhere.
            const bool placed = c < block.cellRects.size();
            const QRect place = placed ? block.cellRects[c] : QRect();
            const GuideCell::Arrangement at = placed ? block.arrangements[c] : unplaced(cell);
            for (int i = 0; i < cell.faces().size(); ++i) {
                all << Piece{QAccessible::Graphic, at.pictures[i].translated(place.topLeft()),
                             cell.faces()[i].accessibleName, place, nullptr, &cell.picture(i)};
                all << Piece{QAccessible::StaticText, at.characters[i].translated(place.topLeft()),
                             cell.faces()[i].characters, place, &cell.characters(i), nullptr};
            }
            if (!cell.words().text().isEmpty())
                all << Piece{QAccessible::StaticText, at.words.translated(place.topLeft()),
                             cell.words().text(), place, &cell.words(), nullptr};
        }
    }
    return all;
}

int GuideSheet::widthForColumns(int columns) const
{
    int widest = 0;
    for (const Block &block : m_blocks)
        if (!block.cells.empty()) {
            const int shown = std::min<int>(columns, int(block.cells.size()));
            widest = std::max(widest, shown * block.cellWidth + (shown - 1) * ColumnGap);
        }
    return widest + 2 * Margin;
}

// Lays the page out for `width`; `apply` keeps where it put each piece, for painting.
int GuideSheet::arrange(int width, bool apply)
{
    const int inner = std::max(1, width - 2 * Margin);
    int y = Margin;
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        Block &block = m_blocks[b];
        if (block.text) {
            const int height = block.text->heightForWidth(inner);
            if (apply)
                block.textRect = QRect(Margin, y, inner, height);
            y += height + RowGap;
            continue;
        }
        // As many columns as fit, all of them sharing the width that is left over.
        const int count = int(block.cells.size());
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
        if (apply) {
            // Kept for as long as the width stays: no room beyond the cells.
            block.cellRects.clear();
            block.cellRects.reserve(count);
            block.arrangements.clear();
            block.arrangements.reserve(count);
            for (int i = 0; i < count; ++i) {
                block.cellRects << QRect(Margin + (i / rows) * (cellWidth + ColumnGap),
                                         tops[i % rows], cellWidth, heights[i % rows]);
                block.arrangements << block.cells[i]->arrange(cellWidth);
            }
        }
        y = tops.isEmpty() ? y : tops.last() + heights.last();
        y += b + 1 < m_blocks.size() ? BlockGap : 0;
    }
    return y + Margin;
}

// Measuring lays the texts out, which changes what they cache but not what they show.
int GuideSheet::measure(int width) const
{
    return const_cast<GuideSheet *>(this)->arrange(width, false);
}

int GuideSheet::heightForWidth(int width) const
{
    if (const auto found = m_heights.constFind(width); found != m_heights.constEnd())
        return *found;
    const int height = measure(width);
    m_heights.insert(width, height);
    return height;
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

void GuideSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

// The page's own paint, onto a single pixel: whatever it draws is cut off, and what it makes on
// the way stays.
void GuideSheet::prepare(const QRegion &region)
{
    if (m_painted || region.isEmpty())
        return;
    QImage pixel(1, 1, QImage::Format_RGB32);
    // Glyphs are kept for the scale they were drawn at.
    pixel.setDevicePixelRatio(devicePixelRatioF());
    m_preparing = true;
    render(&pixel, QPoint(), region, QWidget::RenderFlags());
    m_preparing = false;
}

// Only what the scrolled window shows of the page is painted.
void GuideSheet::paintEvent(QPaintEvent *event)
{
    m_painted = m_painted || !m_preparing;
    const QRect exposed = event->rect();
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Block &block : m_blocks) {
        if (block.text) {
            if (block.textRect.intersects(exposed))
                block.text->draw(&painter, block.textRect);
            continue;
        }
        for (int c = 0; c < block.cellRects.size(); ++c)
            if (block.cellRects[c].intersects(exposed))
                block.cells[c]->paint(&painter, block.cellRects[c].topLeft(), block.arrangements[c],
                                      ratio);
    }
}
