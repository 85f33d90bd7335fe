// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

// Tells clicks and double clicks apart for one widget, as the classic controls did: a double
// click only pairs two presses on the same control. Qt times a double click across widgets,
// so when the main window hides the button just clicked and shows the next one in its place, a
// quick second click reaches the new button as a double click with no press before it; that
// is a first press there, and its release a click.
class ClickTracker
{
public:
    void pressed(const QMouseEvent &event)
    {
        m_pressed = true;
        m_pressTime = event.timestamp();
        m_afterDoubleClick = false;
    }

    // True for the second press of a pair begun on this widget; false when the event has to be
    // taken as a press.
    bool doubleClicked(const QMouseEvent &event)
    {
        const bool pair = m_pressed
            && event.timestamp() - m_pressTime
                <= ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (!pair)
            return false;
        m_pressed = false;
        m_afterDoubleClick = true;
        return true;
    }

    // A release of the left button inside the widget is a click, unless it ends a double click.
    bool releaseClicks(const QMouseEvent &event, const QRect &area)
    {
        const bool click = event.button() == Qt::LeftButton && !m_afterDoubleClick
            && area.contains(event.position().toPoint());
        m_afterDoubleClick = false;
        return click;
    }

private:
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
    ulong m_pressTime = 0;
};
