// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerActivity.h"

#include "X11Crossing.h"

#include <QCoreApplication>
#include <QEvent>

// Counts the events that may shift the pointer relative to a control, and wakes those waiting for
// one. Qt's events arrive through `eventFilter` and X crossings through `nativeEventFilter`; both
// end in `happened`, which raises the generation before it runs the wakes, so a wake already reads
// the new number.
PointerActivity::PointerActivity()
{
    // The filters go in only if the application object exists by now, so the first call of
    // `instance` must come after it is made.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        app->installNativeEventFilter(this);
    }
}

PointerActivity &PointerActivity::instance()
{
    static PointerActivity activity;
    return activity;
}

void PointerActivity::wakeOnNext(QObject *context, std::function<void()> wake)
{
    m_waiting.push_back({context, std::move(wake)});
}

bool PointerActivity::mayMovePointer(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TabletMove:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ApplicationStateChange:
    case QEvent::GrabMouse:
    case QEvent::UngrabMouse:
        return true;
    default:
        return false;
    }
}

bool PointerActivity::eventFilter(QObject *, QEvent *event)
{
    // One move can count more than once, as a window and the widget under the pointer each receive
    // it: compare generations for equality, not distance.
    if (mayMovePointer(event->type()))
        happened();
    return false;
}

bool PointerActivity::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType == "xcb_generic_event_t" && X11Crossing::isCrossing(message))
        happened();
    return false;
}

void PointerActivity::happened()
{
    ++m_generation;
    if (!m_waiting.empty()) {
        // A wake may ask to be woken again; that waits for the next event.
        std::vector<Waiter> waking;
        // The swap empties `m_waiting` first, since a `wakeOnNext` from inside a wake appends to
        // it and could invalidate the loop's iterators.
        waking.swap(m_waiting);
        for (const Waiter &waiter : waking)
            if (waiter.context)
                waiter.wake();
    }
}
