// SPDX-License-Identifier: GPL-3.0-or-later
#include "rgbaencoder.h"

namespace RgbaEncoder {

// Replaces the contents of out with the picture's pixels, resolving each one through its legend
// entry.
void encode(const ArtPicture &picture, std::vector<std::uint8_t> *out)
{
    out->clear();
    out->reserve(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto &entry = picture.entryAt(x, y);
            if (entry.transparent) {
                // The entry's own rgb is dropped here, so it cannot reach the output.
                out->insert(out->end(), 4, 0);
                continue;
            }
            // 0x336699 is written as 33 66 99 FF.
            out->push_back((entry.rgb >> 16) & 0xFF);
            out->push_back((entry.rgb >> 8) & 0xFF);
            out->push_back(entry.rgb & 0xFF);
            out->push_back(0xFF);
        }
    }
}

} // namespace RgbaEncoder
