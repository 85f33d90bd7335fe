// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a small window opens so that it covers nothing of the window it belongs to.
namespace WindowPlacement {

// The top-left corner for a window whose frame has `size`, beside `main` (the frame of the
// window it belongs to) within `room` (the free area of the screen), `gap` pixels apart: to the
// right, top edges level, else to the left, else below, left edges level. None where it fits
// nowhere.
std::optional<QPoint> beside(const QRect &main, const QSize &size, const QRect &room, int gap);

// The wider of the two strips of `room` to the left and to the right of `occupied`, `gap` pixels
// clear of it and as tall as `room`; the right one where both are as wide. Empty where neither
// side has any room.
QRect widerSide(const QRect &occupied, const QRect &room, int gap);

// Moves `window`, not shown yet and its size settled, beside `main` on main's screen. Leaves it
// where it is when it fits nowhere, or when the window system places every window itself.
void placeBeside(QWidget *window, const QWidget *main);
// The same, clear of `occupied` (main's frame and whatever lies beside it, in screen pixels), for
// a window whose frame adds `frame` to its size.
void placeBeside(QWidget *window, const QWidget *main, const QRect &occupied, const QSize &frame);

// The top-left corner for a window whose frame has `size`, centred under `main` (the frame of the
// window it belongs to), `gap` pixels apart, or above it where `room` ends first below; kept
// within `room`, at its top where neither has the room.
QPoint underOrAbove(const QRect &main, const QSize &size, const QRect &room, int gap);

// Moves `window`, not shown yet and its size settled, centred under `main` or above it, on main's
// screen. Leaves it where it is while main is not on view, or when the window system places every
// window itself.
void placeUnder(QWidget *window, const QWidget *main);

// What the window manager adds round a window's client area, guessed from `main`'s own frame:
// a new window gets its frame only once it is shown.
QSize frameAround(const QWidget *main);

// Moves `window`, not shown yet and its size settled, to the middle of the primary screen; leaves
// it alone where the window system places every window itself.
void centreOnScreen(QWidget *window);

// True where the window system places every window itself and ignores a program's wishes: a
// Wayland compositor does.
bool leftToWindowSystem();

} // namespace WindowPlacement
