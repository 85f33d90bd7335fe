// SPDX-License-Identifier: GPL-3.0-or-later
#include "OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace OleColor {

// Looks a colour up in the application palette when its top bit is set, and otherwise unpacks its
// bytes.
QColor toQColor(OLE_COLOR color)
{
    if (color & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFFu) {
        case 0x05: return palette.color(QPalette::Active, QPalette::Base);
        case 0x08: return palette.color(QPalette::Active, QPalette::Text);
        case 0x0F: return palette.color(QPalette::Active, QPalette::Button);
        default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red is the lowest byte, so 0x0000FF gives pure red; bits 24 to 30 are ignored.
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

} // namespace OleColor
