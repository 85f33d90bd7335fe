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

enum Atom { Supported, RequestAtom, Extents, AtomCount };

// Whether the list of what the window manager supports, in `reply`, names `request`.
bool supports(xcb_get_property_reply_t *reply, xcb_atom_t request)
{
    if (!reply || reply->format != 32)
        return false;
    const auto *supported = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    return std::find(supported, supported + count, request) != supported + count;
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

Request::Request(QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's offscreen platform answers for X too, without a connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window || !window->isWindow())
        return;
    const auto id = xcb_window_t(window->winId());

    // The atoms and the root window in one trip to the server. An atom unknown to the server is
    // unknown to every window manager on it.
    static const char *const names[AtomCount] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                 "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 1, uint16_t(strlen(names[i])), names[i]);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    std::array<xcb_atom_t, AtomCount> atom{};
    bool known = true;
    for (int i = 0; i < AtomCount; ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atom[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        known = known && atom[i] != XCB_ATOM_NONE;
    }
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    if (!known || !geometry)
        return;

    // A window manager that does not answer the request leaves it alone; whether this one does
    // is read with the answer.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom[RequestAtom];
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    m_supported = xcb_get_property(connection, 0, geometry->root, atom[Supported], XCB_ATOM_ATOM,
                                   0, 4096)
                      .sequence;
    xcb_flush(connection);
    m_connection = connection;
    m_window = id;
    m_requestAtom = atom[RequestAtom];
    m_extentsAtom = atom[Extents];
}

Request::~Request()
{
    if (m_connection && m_supported)
        xcb_discard_reply(m_connection, *m_supported);
}

std::optional<QMargins> Request::answer(std::chrono::milliseconds patience)
{
    if (m_answered)
        return m_answer;
    m_answered = true;
    if (!m_connection)
        return std::nullopt;
    const Owned<xcb_get_property_reply_t> supported(xcb_get_property_reply(
        m_connection, xcb_get_property_cookie_t{*m_supported}, nullptr));
    m_supported.reset();
    if (!supports(supported.get(), m_requestAtom))
        return std::nullopt;

    // The window manager answers by setting the extents on the window; each look at them is a
    // trip to the server.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<std::array<uint32_t, 4>> set;
    while (!(set = extents(m_connection, m_window, m_extentsAtom))
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (set)
        m_answer = QMargins(int((*set)[0]), int((*set)[2]), int((*set)[1]), int((*set)[3]));
    return m_answer;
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
