// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMouseEvent;

// The arguments of the mouse notifications that the controls raise to their hosts (see
// InputMasks): for a press or a release the button that changed, for a move the buttons held;
// the shift keys; the position in the receiving widget's own pixels.
struct MouseNotice
{
    explicit MouseNotice(const QMouseEvent &event);

    // Calls the notification (a signal, or a handler of the control's own) with these arguments.
    // They are passed as lvalues, so that a host connected directly to a reference signal may
    // change them.
    template <typename Receiver, typename... Parameters>
    void raise(Receiver *receiver, void (Receiver::*notification)(Parameters...))
    {
        (receiver->*notification)(Button, Shift, x, Y);
    }

    short Button;
    short Shift;
    float x;
    float Y;
};
