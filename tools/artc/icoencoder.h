// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artpicture.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes a picture as a classic 16-colour icon: one image, 4 bits per pixel over the standard
// palette, and a 1-bit mask. Qt's own writer only produces 32-bit icons, so the bytes are laid out
// here by hand.
class IcoEncoder
{
public:
    // The position of 0xRRGGBB in the standard 16-colour palette, or -1.
    static int standardIndex(std::uint32_t rgb);
    static std::uint32_t standardColour(int index);

    static bool encode(const ArtPicture &picture, std::vector<std::uint8_t> *out,
                       std::string *error);
};
