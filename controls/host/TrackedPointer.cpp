// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackedPointer.h"

#include "WindowSystem.h"
#include "X11Crossing.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

#include <chrono>
#include <limits>

// Far enough off that no window of ours reaches it, near enough that mapping it into a window's
// coordinates cannot overflow.
const QPoint TrackedPointer::Nowhere(std::numeric_limits<int>::min() / 2,
                                     std::numeric_limits<int>::min() / 2);

namespace {

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TrackedPointer::TrackedPointer(bool seenEverywhere, Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(steadyMilliseconds)), m_seenEverywhere(seenEverywhere)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        app->installNativeEventFilter(this);
    }
}

bool TrackedPointer::windowSystemSeesEverywhere()
{
    return !WindowSystem::isWayland();
}

QPoint TrackedPointer::GetCursorPos() const
{
    if (!m_seenEverywhere)
        return m_overOurWindow ? m_position : Nowhere;
    if (!m_overOurWindow || !m_knownAt || m_clock() - *m_knownAt >= RefreshMs) {
        m_position = QCursor::pos();
        m_knownAt = m_clock();
    }
    return m_position;
}

bool TrackedPointer::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // A LeaveNotify of the core protocol (8), or XInput 2's XI_Leave (a generic event, 35, of
    // type 8), in whatever mode: the next move or crossing that Qt reports says where it is.
    if (eventType == "xcb_generic_event_t" && X11Crossing::isLeave(message))
        m_overOurWindow = false;
    return false;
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
        m_knownAt = m_clock();
        break;
    case QEvent::Enter:
        m_position = static_cast<QEnterEvent *>(event)->globalPosition().toPoint();
        m_overOurWindow = true;
        m_knownAt = m_clock();
        break;
    case QEvent::Leave:
        m_overOurWindow = false;
        break;
    default:
        break;
    }
    return false;
}
