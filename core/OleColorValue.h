// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The colour values of the window layouts: 0x00BBGGRR for an RGB colour, or, with the high bit
// set, the index of a system colour in the low byte. Only a value here: what a system colour looks
// like is the desktop's to say (OleColor::toQColor), so the tables that name colours need no GUI.
using OLE_COLOR = quint32;

namespace OleColor {

constexpr OLE_COLOR WindowBackground = 0x80000005;
constexpr OLE_COLOR WindowText = 0x80000008;
constexpr OLE_COLOR ButtonFace = 0x8000000F;

constexpr OLE_COLOR fromRgb(int red, int green, int blue)
{
    return OLE_COLOR(red) | OLE_COLOR(green) << 8 | OLE_COLOR(blue) << 16;
}

} // namespace OleColor
