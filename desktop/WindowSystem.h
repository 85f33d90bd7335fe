// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What kind of window system the program runs on, asked once in one place: where windows go and
// what the program is told of the pointer both follow from it.
namespace WindowSystem {

// A Wayland compositor places every window itself, ignoring a program's wishes, and tells a client
// nothing of the pointer while it is over none of the client's windows.
bool isWayland();

} // namespace WindowSystem
