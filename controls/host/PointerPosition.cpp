// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerPosition.h"

#include "TrackedPointer.h"

#include <QCursor>
#include <QWidget>

// Asks Qt directly for the pointer's place and its mapping, while `system` shares one
// TrackedPointer, made on its first call.
QPoint PointerPosition::GetCursorPos() const
{
    return QCursor::pos();
}

QPoint PointerPosition::ScreenToClient(const QWidget *window, const QPoint &screen) const
{
    return window->mapFromGlobal(screen);
}

PointerPosition &PointerPosition::system()
{
    static TrackedPointer pointer;
    return pointer;
}
