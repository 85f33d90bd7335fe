// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputMasks.h"

#include <QKeyEvent>

namespace InputMasks {

// Turns Qt's mouse buttons, modifiers and keys into the numbers the hosts expect. A single button
// goes through the same mapping as a set of them, so the two cannot disagree, and input without a
// number of its own gives 0.
short button(Qt::MouseButton button)
{
    return buttons(button);
}

short buttons(Qt::MouseButtons buttons)
{
    // Each button adds its own bit, so left and right held together give 1 + 2 = 3.
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

short shift(Qt::KeyboardModifiers modifiers)
{
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

short keyCode(const QKeyEvent &event)
{
    const int key = event.key();
    // Qt numbers these keys by their character, so A is already 65 and 0 is 48.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return short(key);
    // Qt's function keys are consecutive, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return short(112 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    // Qt tells the main Return key from the keypad's Enter; hosts get one code for both.
    case Qt::Key_Return:
    case Qt::Key_Enter: return ReturnKey;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return SpaceKey;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

short keyAscii(const QKeyEvent &event)
{
    const QString text = event.text();
    // Only the first UTF-16 unit is handed on, however long the text.
    return text.isEmpty() ? 0 : short(text.at(0).unicode());
}

} // namespace InputMasks
