// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artpicture.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes a picture as a GIF89a whose global palette is the legend in the order written.
class GifEncoder
{
public:
    // The palette size: the legend's length rounded up to a power of two, at least 2.
    static int paletteSize(int legendSize);

    static bool encode(const ArtPicture &picture, std::vector<std::uint8_t> *out,
                       std::string *error);
};
