// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetOuterSize.h"

#include "Twips.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

WidgetOuterSize::WidgetOuterSize(QWidget &window) : m_window(window) {}

int WidgetOuterSize::height() const
{
    return Twips::fromPixels(m_window.frameGeometry().height());
}

int WidgetOuterSize::width() const
{
    return Twips::fromPixels(m_window.frameGeometry().width());
}

void WidgetOuterSize::setHeight(int twips)
{
    release();
    const int decorations = m_window.frameGeometry().height() - m_window.height();
    m_window.resize(m_window.width(), std::max(Twips::toPixels(twips) - decorations, 0));
}

void WidgetOuterSize::setWidth(int twips)
{
    release();
    const int decorations = m_window.frameGeometry().width() - m_window.width();
    m_window.resize(std::max(Twips::toPixels(twips) - decorations, 0), m_window.height());
}

void WidgetOuterSize::release()
{
    if (m_released)
        return;
    m_released = true;
    // Without a constraint the layout no longer sets the window's limits; the limits that a
    // fixed-size layout has already set stay until they are replaced here.
    if (QLayout *layout = m_window.layout())
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_window.setMinimumSize(1, 1);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
