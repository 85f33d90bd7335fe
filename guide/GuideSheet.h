// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideCell.h"

#include <QAccessible>
#include <QHash>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class GuideText;
class PixelPicture;

// The guide's page, laid out for whatever width it is given and as tall as that makes it: texts
// across the whole width, and groups of cells in as many columns as the width holds, filled top
// to bottom, each row as tall as its tallest cell. Nothing is ever wider than the page, so the
// page scrolls one way only, down. The page paints every text and face itself, and gives each
// to screen readers as a child of its own (GuideSheetAccessible).
class GuideSheet : public QWidget
{
    Q_OBJECT
public:
    // A text or a face as the page shows it, in the page's coordinates.
    struct Piece
    {
        QAccessible::Role role = QAccessible::StaticText;
        QRect rect;
        QString name;
        // The cell it belongs to, empty for the page's own texts.
        QRect cell;
        const GuideText *text = nullptr;
        const PixelPicture *picture = nullptr;
    };

    explicit GuideSheet(QWidget *parent = nullptr);
    ~GuideSheet() override;

    void addText(std::unique_ptr<GuideText> text);
    // Cells of a group share one width: the widest of their own preferred widths.
    void addCells(std::vector<std::unique_ptr<GuideCell>> cells);

    QVector<const GuideCell *> cells() const;
    // Where the page's width puts each of them, in the same order.
    QVector<QRect> cellRects() const;
    // Every text and face in reading order, where the page's width puts them.
    QVector<Piece> pieces() const;

    // Makes ahead what painting `region` of the page takes and keeps: the faces there, composed,
    // and the glyphs of its texts, which their fonts keep drawn. Once the page has been painted,
    // there is nothing left to make.
    void prepare(const QRegion &region);

    // The width at which every group shows `columns` columns of cells side by side.
    int widthForColumns(int columns) const;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Block
    {
        std::unique_ptr<GuideText> text;
        std::vector<std::unique_ptr<GuideCell>> cells;
        int cellWidth = 0;
        // Where the last layout put the text, or each cell and its pieces.
        QRect textRect;
        QVector<QRect> cellRects;
        QVector<GuideCell::Arrangement> arrangements;
    };
    int arrange(int width, bool apply);
    int measure(int width) const;

    std::vector<Block> m_blocks;
    // Each width is laid out once: the texts never change.
    mutable QHash<int, int> m_heights;
    bool m_painted = false;
    bool m_preparing = false;
};
