// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaximiseRefusal.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

MaximiseRefusal::MaximiseRefusal(QWidget &window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
    watch(m_window.windowHandle());
}

// The window system's window exists only once the widget is first shown.
void MaximiseRefusal::watch(QWindow *window)
{
    if (!window || window == m_watched)
        return;
    m_watched = window;
    window->installEventFilter(this);
    // Emitted as the request leaves, before the compositor answers with the maximised size.
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized)
            letGo();
    });
}

bool MaximiseRefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watch(m_window.windowHandle());
    } else if (watched == m_watched && event->type() == QEvent::WindowStateChange
               && event->spontaneous()) {
        // The compositor's word on the state: once it holds the window maximised, the window
        // may ask to leave it; once it is normal again, the window takes its own size back.
        const Qt::WindowStates states = m_watched->windowStates();
        if (states & Qt::WindowMaximized) {
            letGo();
            m_wasMaximised = m_letGo;
            // Asked once the state has settled: the window system may report it before it has
            // taken the new state as its own, and would then see nothing to change.
            if (m_letGo)
                QMetaObject::invokeMethod(this, [this] {
                    if (m_watched && (m_watched->windowStates() & Qt::WindowMaximized))
                        m_watched->setWindowStates(m_watched->windowStates() & ~Qt::WindowMaximized);
                }, Qt::QueuedConnection);
        } else if (m_wasMaximised) {
            // Not before: a change of focus also reports the state, as the maximised one is
            // still on its way.
            holdAgain();
        }
    }
    return false;
}

void MaximiseRefusal::letGo()
{
    if (m_letGo || m_window.minimumSize() != m_window.maximumSize())
        return;
    m_letGo = true;
    m_minimum = m_window.minimumSize();
    m_maximum = m_window.maximumSize();
    if (QLayout *layout = m_window.layout()) {
        m_constraint = layout->sizeConstraint();
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }
    m_window.setMinimumSize(0, 0);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MaximiseRefusal::holdAgain()
{
    m_letGo = false;
    m_wasMaximised = false;
    if (QLayout *layout = m_window.layout())
        layout->setSizeConstraint(m_constraint);
    m_window.setMinimumSize(m_minimum);
    m_window.setMaximumSize(m_maximum);
}
