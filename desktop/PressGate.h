// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Whether a press that comes by another way than the mouse and the keys (an accessibility
// client's action, a screen reader's "press") is taken now as the player's click would be. Qt
// hands such a press straight to the control: nothing of what stops a click, a modal box over the
// window or a window shut to input, stands in its way unless the control asks here.
namespace PressGate {

// The window of `widget` takes input: no modal window blocks it, and no InputBlocker keeps input
// from it. The widget need not be on view.
bool windowTakesInput(const QWidget *widget);
// A click could reach the control: it is on view and enabled, and its window takes input.
bool admits(const QWidget *control);

} // namespace PressGate
