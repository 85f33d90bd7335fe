// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>

// The pointer crossings among the X events that Qt's xcb platform hands to native event filters
// (eventType "xcb_generic_event_t"), read from the protocol's own layout: the event's type in its
// first byte (its top bit marks a sent event), and for a generic event (35) of XInput 2 its own
// type at byte 8. EnterNotify is 7 and LeaveNotify 8 in the core protocol, and so are XI_Enter
// and XI_Leave in XInput 2.
namespace X11Crossing {

inline std::uint8_t crossing(const void *message)
{
    const auto *bytes = static_cast<const std::uint8_t *>(message);
    const std::uint8_t type = bytes[0] & 0x7f;
    if (type == 7 || type == 8)
        return type;
    if (type == 35) {
        std::uint16_t xiType;
        std::memcpy(&xiType, bytes + 8, sizeof xiType);
        if (xiType == 7 || xiType == 8)
            return std::uint8_t(xiType);
    }
    return 0;
}

inline bool isLeave(const void *message) { return crossing(message) == 8; }
inline bool isCrossing(const void *message) { return crossing(message) != 0; }

} // namespace X11Crossing
