// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientPoint.h"

#include "PointerPosition.h"

#include <QWidget>

QPoint ClientPoint::map(const PointerPosition &pointer, const QWidget *widget, const QPoint &screen,
                        quint64 generation)
{
    // Something has happened since the last mapping: while the pointer moves, every tick comes
    // after some event, and mapping is then all there is to do.
    if (generation != m_generation || &pointer != m_pointer || widget != m_widget) {
        m_pointer = &pointer;
        m_widget = widget;
        m_generation = generation;
        m_known = false;
        return pointer.ScreenToClient(widget, screen);
    }
    // A widget moved while hidden hears of it only when shown again, so where it and its parents
    // stand is read from their geometry rather than trusted to the activity count.
    QPoint inWindow;
    const QWidget *window = widget;
    while (!window->isWindow() && window->parentWidget()) {
        inWindow += window->geometry().topLeft();
        window = window->parentWidget();
    }
    const QPoint windowAt = window->geometry().topLeft();
    if (!m_known || screen != m_screen || inWindow != m_inWindow || windowAt != m_windowAt) {
        m_known = true;
        m_screen = screen;
        m_inWindow = inWindow;
        m_windowAt = windowAt;
        m_client = pointer.ScreenToClient(widget, screen);
    }
    return m_client;
}
