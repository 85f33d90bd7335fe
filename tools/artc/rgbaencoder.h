// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artpicture.h"

#include <cstdint>
#include <vector>

// Writes a picture as its bare pixels: four bytes each, red, green, blue and alpha, row by row
// from the top, with no header; a transparent pixel is four zero bytes. A program that must show a
// picture before it has time to decode one reads these bytes as they stand (QImage's RGBA8888),
// in the same byte order on every machine.
namespace RgbaEncoder {

// The extension of such a file, beside the picture's own format.
inline const char *extension() { return "rgba"; }

void encode(const ArtPicture &picture, std::vector<std::uint8_t> *out);

} // namespace RgbaEncoder
