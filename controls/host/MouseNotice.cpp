// SPDX-License-Identifier: GPL-3.0-or-later
#include "MouseNotice.h"

#include "InputMasks.h"

#include <QMouseEvent>

// Turns a Qt mouse event into notification arguments; a move's own `button()` is always
// `Qt::NoButton`, so only `buttons()` can tell of a drag.
MouseNotice::MouseNotice(const QMouseEvent &event)
    : Button(event.type() == QEvent::MouseMove ? InputMasks::buttons(event.buttons())
                                               : InputMasks::button(event.button())),
      Shift(InputMasks::shift(event.modifiers())),
      x(float(event.position().x())),
      Y(float(event.position().y()))
{
}
