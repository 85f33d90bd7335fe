/*
 * Keeps the pointer's last known place in global coordinates, fed from two sides. The
 * application-wide event filter updates it from mouse and enter events, and GetCursorPos asks
 * QCursor only when that place may be out of date. Both restart the same timer, so it measures the
 * time since the place was last learned.
 */
#include "TrackedPointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

TrackedPointer::TrackedPointer()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QPoint TrackedPointer::GetCursorPos() const
{
    // The timer is invalid until the first event or query, which forces a query.
    if (!m_overOurWindow || !m_asked.isValid() || m_asked.elapsed() >= RefreshMs) {
        m_position = QCursor::pos();
        m_asked.start();
    }
    return m_position;
}

bool TrackedPointer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the events that reach the windows themselves: every move over a window does, whether
    // a widget under it tracks the mouse or not.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_position = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        m_overOurWindow = true;
        m_asked.start();
        break;
    case QEvent::Enter:
        m_position = static_cast<QEnterEvent *>(event)->globalPosition().toPoint();
        m_overOurWindow = true;
        m_asked.start();
        break;
    case QEvent::Leave:
        // The kept place is now stale, so every call asks QCursor until an event comes in again.
        m_overOurWindow = false;
        break;
    default:
        break;
    }
    // The filter only watches: false lets each event go on to its receiver.
    return false;
}
