#pragma once

#include "PointerPosition.h"

#include <QElapsedTimer>
#include <QObject>

// The real pointer, read cheaply. Asking the window system where the pointer is costs a round
// trip to the X server, far more than the 10 ms leave test may spend. While the pointer is over
// one of the program's windows, every move of it reaches the program anyway, so its place is
// kept from those events. The server is asked when the pointer is elsewhere, and when no move
// has come for `RefreshMs`, in case a grab by another client took the moves away from us.
class TrackedPointer : public QObject, public PointerPosition
{
public:
    static constexpr qint64 RefreshMs = 250;

    // Watches the pointer events of every window of the application.
    TrackedPointer();

    QPoint GetCursorPos() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    mutable QPoint m_position;
    mutable QElapsedTimer m_asked;
    bool m_overOurWindow = false;
};
