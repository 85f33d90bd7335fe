// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace FrameExtents {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

enum Atom { Supported, Request, Extents, AtomCount };

// The atoms the request needs; none where one of them is unknown to the server, and so to every
// window manager on it.
std::optional<std::array<xcb_atom_t, AtomCount>> atoms(xcb_connection_t *connection)
{
    static const char *const names[AtomCount] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                 "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 1, uint16_t(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, AtomCount> found{};
    bool known = true;
    for (int i = 0; i < AtomCount; ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        known = known && found[i] != XCB_ATOM_NONE;
    }
    if (!known)
        return std::nullopt;
    return found;
}

// Whether the window manager that looks after `root` says it answers the request.
bool answers(xcb_connection_t *connection, xcb_window_t root,
             const std::array<xcb_atom_t, AtomCount> &atom)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atom[Supported], XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *supported = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(supported, supported + count, atom[Request]) != supported + count;
}

// The extents set on `window`, in X's order (left, right, top, bottom); none until they are set.
std::optional<std::array<uint32_t, 4>> extents(xcb_connection_t *connection, xcb_window_t window,
                                               xcb_atom_t extentsAtom)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    std::array<uint32_t, 4> values;
    std::copy_n(static_cast<const uint32_t *>(xcb_get_property_value(reply.get())), 4,
                values.begin());
    return values;
}

} // namespace

std::optional<QMargins> ask(QWidget *window, std::chrono::milliseconds patience)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's offscreen platform answers for X too, without a connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window || !window->isWindow())
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const auto atom = atoms(connection);
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!atom || !geometry || !answers(connection, geometry->root, *atom))
        return std::nullopt;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = (*atom)[Request];
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);

    // The window manager answers in its own time, by setting the extents on the window; each
    // look at them is a trip to the server, and the wait is a few of them.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<std::array<uint32_t, 4>> set;
    while (!(set = extents(connection, id, (*atom)[Extents]))
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (!set)
        return std::nullopt;
    return QMargins(int((*set)[0]), int((*set)[2]), int((*set)[1]), int((*set)[3]));
}

QSize added(const QMargins &native, qreal ratio)
{
    const auto side = [ratio](int pixels) { return qRound(pixels / ratio); };
    const auto whole = [ratio](int pixels) { return int(std::ceil(pixels / ratio - 1e-9)); };
    const int width = native.left() + native.right();
    const int height = native.top() + native.bottom();
    return QSize(std::max(side(native.left()) + side(native.right()), whole(width)),
                 std::max(side(native.top()) + side(native.bottom()), whole(height)));
}

} // namespace FrameExtents
