// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointerPosition.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <optional>

// The real pointer, read cheaply. Asking the window system where the pointer is costs a round
// trip to the X server, far more than the 10 ms leave test may spend. While the pointer is over
// one of the program's windows, every move of it reaches the program anyway, so its place is
// kept from those events. The server is asked when the pointer is elsewhere, and when no move
// has come for `RefreshMs`, in case a grab by another client took the moves away from us.
//
// A Wayland compositor tells a client nothing of the pointer while it is over no window of the
// client's; what Qt then reports is the last place the pointer was seen, which may well lie
// inside the button that it has just left in one quick move. There, once the pointer has left
// our windows, it is reported `Nowhere`: off every window, and so off every control, of ours.
//
// Every move reaches the program only while the pointer is over one of its windows and no other
// client has grabbed it. X tells a window that a grab took the pointer away with a crossing that
// Qt does not hand on; it is read here from the X events themselves.
class TrackedPointer : public QObject, public PointerPosition, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static constexpr qint64 RefreshMs = 250;
    static const QPoint Nowhere;

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    // Watches the pointer events of every window of the application. `seenEverywhere` says
    // whether the window system tells where the pointer is when it is over none of them. The
    // clock defaults to the system's monotonic one.
    explicit TrackedPointer(bool seenEverywhere = windowSystemSeesEverywhere(), Clock clock = {});

    static bool windowSystemSeesEverywhere();

    QPoint GetCursorPos() const override;
    bool reportsEveryMove() const override { return m_overOurWindow; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Clock m_clock;
    mutable QPoint m_position;
    // When the place was last known: asked of the system, or told by an event.
    mutable std::optional<qint64> m_knownAt;
    bool m_overOurWindow = false;
    const bool m_seenEverywhere;
};
