// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The windows are laid out in twips; 15 of them make a logical pixel. Every conversion goes
// through here.
namespace Twips {

constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    // Round half away from zero, so that layouts in whole pixels convert exactly.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
