// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OuterSize.h"

class QWidget;

// The outer size of a real top-level widget: its frame geometry, which includes the decorations
// once the window manager has reported its frame extents. Setting it resizes the client area by
// whatever the decorations leave over.
//
// The first set frees the window from its own size constraints (a fixed-size layout would refuse
// every change), down to a client area of one pixel: Qt unmaps a top-level window whose client
// area is empty, and the window must stay on screen until its owner ends it.
class WidgetOuterSize : public OuterSize
{
public:
    explicit WidgetOuterSize(QWidget &window);

    int height() const override;
    void setHeight(int twips) override;
    int width() const override;
    void setWidth(int twips) override;

private:
    void release();

    QWidget &m_window;
    bool m_released = false;
};
