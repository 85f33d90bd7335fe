// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;

// The pointer's place on the screen and its conversion into a window's client coordinates, both
// in whole pixels. The controls poll it; a test hands in a subclass that says where the pointer is.
class PointerPosition
{
public:
    PointerPosition() = default;
    Q_DISABLE_COPY_MOVE(PointerPosition)
    virtual ~PointerPosition() = default;

    virtual QPoint GetCursorPos() const;
    virtual QPoint ScreenToClient(const QWidget *window, const QPoint &screen) const;
    // Whether every move of the pointer reaches the program now, so that a pointer it has heard
    // nothing of is known to stand still. Asking the window system tells nothing of the sort.
    virtual bool reportsEveryMove() const { return false; }

    // The real pointer, shared by every control that is given no other (a TrackedPointer).
    static PointerPosition &system();
};
