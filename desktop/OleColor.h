// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OleColorValue.h"

#include <QColor>

namespace OleColor {

// System colours come from the application palette, so they follow the desktop's theme.
QColor toQColor(OLE_COLOR color);

} // namespace OleColor
