// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QKeyEvent;

// The masks and codes that the controls hand to their hosts: `Button` 1 left, 2 right, 4 middle;
// `Shift` 1 shift, 2 control, 4 alt; key codes as the virtual-key numbers of the classic layouts
// (letters and digits as their upper-case character, F1 = 112, arrows 37 to 40).
namespace InputMasks {

// Return and Space, the keys that press a push button, as keyCode gives them; the characters they
// type (keyAscii) have the same codes.
constexpr short ReturnKey = 13;
constexpr short SpaceKey = 32;

short button(Qt::MouseButton button);
short buttons(Qt::MouseButtons buttons);
short shift(Qt::KeyboardModifiers modifiers);
short keyCode(const QKeyEvent &event);
// The character a key press types, 0 when it types none.
short keyAscii(const QKeyEvent &event);

} // namespace InputMasks
