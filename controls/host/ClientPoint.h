// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class PointerPosition;
class QWidget;

// The pointer's place in one widget's own pixels, mapped anew only when something it depends on
// may have changed: the pointer's place on the screen, where the widget stands in its window,
// where the window stands, and the pointer activity count, which grows at every move, resize,
// show, hide and screen change. Mapping through Qt's transforms costs several times the whole
// rest of a leave-test tick, and a tick that finds the pointer where it was needs none of it.
class ClientPoint
{
public:
    // `generation` is the pointer activity's count at the time of asking.
    QPoint map(const PointerPosition &pointer, const QWidget *widget, const QPoint &screen,
               quint64 generation);

private:
    // What the last mapping depended on, and what it gave; `m_known` once a second mapping
    // with nothing happened between has kept them.
    const PointerPosition *m_pointer = nullptr;
    const QWidget *m_widget = nullptr;
    quint64 m_generation = 0;
    bool m_known = false;
    QPoint m_screen;
    QPoint m_inWindow;
    QPoint m_windowAt;
    QPoint m_client;
};
