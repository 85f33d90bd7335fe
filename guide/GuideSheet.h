// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QVector>
#include <QWidget>

class GuideCell;
class GuideText;

// The guide's page, laid out for whatever width it is given and as tall as that makes it: texts
// across the whole width, and groups of cells in as many columns as the width holds, filled top
// to bottom, each row as tall as its tallest cell. Nothing is ever wider than the page, so the
// page scrolls one way only, down.
class GuideSheet : public QWidget
{
    Q_OBJECT
public:
    explicit GuideSheet(QWidget *parent = nullptr);

    void addText(GuideText *text);
    // Cells of a group share one width: the widest of their own preferred widths.
    void addCells(const QVector<GuideCell *> &cells);

    // The width at which every group shows `columns` columns of cells side by side.
    int widthForColumns(int columns) const;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Block
    {
        GuideText *text = nullptr;
        QVector<GuideCell *> cells;
        int cellWidth = 0;
    };
    int arrange(int width, bool apply) const;

    QVector<Block> m_blocks;
    // Each width is laid out once: the texts never change.
    mutable QHash<int, int> m_heights;
};
