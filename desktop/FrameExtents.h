// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

// What the window manager will put round a window that has not been shown yet. Once shown, a
// window knows its frame; before, only a window manager that can tell says what it will be.
namespace FrameExtents {

// The frame a top-level widget not shown yet will get, in the screen's pixels, as the window
// manager answers a request for it: on X, a window manager that supports
// _NET_REQUEST_FRAME_EXTENTS. The window manager works the answer out in its own time, so the
// question is put as soon as the window exists, and the answer read once the program needs it:
// what the program builds in between costs no wait.
class Request
{
public:
    // Asks for `window`'s frame (its flags set, as they are when it is shown), and gives the
    // widget its native window; asks nothing where the window system cannot tell.
    explicit Request(QWidget *window);
    ~Request();
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;

    // The frame, waiting at most `patience` the first time; none where the window system cannot
    // tell or has not answered by then. The same every later time.
    std::optional<QMargins> answer(
        std::chrono::milliseconds patience = std::chrono::milliseconds(100));

private:
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_extentsAtom = 0;
    std::uint32_t m_requestAtom = 0;
    // The window manager's list of what it supports, asked for with the request.
    std::optional<unsigned int> m_supported;
    bool m_answered = false;
    std::optional<QMargins> m_answer;
};

// What a frame of `native` screen pixels adds to a window's size in its own pixels, `ratio`
// screen pixels each: as Qt counts it once the window is framed, side by side, and more where that
// falls short of the frame on the screen, so that a window sized for a room less this never runs
// out of it.
QSize added(const QMargins &native, qreal ratio);

} // namespace FrameExtents
