// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>

#include <chrono>
#include <optional>

class QWidget;

// What the window manager will put round a window that has not been shown yet. Once shown, a
// window knows its frame; before, only a window manager that can tell says what it will be.
namespace FrameExtents {

// The frame `window` (a top-level widget, not shown yet, its flags and size limits set) will get,
// in the screen's pixels, as the window manager answers a request for it: on X, a window manager
// that supports _NET_REQUEST_FRAME_EXTENTS. None where the window system cannot tell, or has not
// answered within `patience`. Gives the widget its native window.
std::optional<QMargins> ask(QWidget *window,
                            std::chrono::milliseconds patience = std::chrono::milliseconds(100));

// What a frame of `native` screen pixels adds to a window's size in its own pixels, `ratio`
// screen pixels each: as Qt counts it once the window is framed, side by side, and more where that
// falls short of the frame on the screen, so that a window sized for a room less this never runs
// out of it.
QSize added(const QMargins &native, qreal ratio);

} // namespace FrameExtents
