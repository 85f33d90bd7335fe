// SPDX-License-Identifier: GPL-3.0-or-later
#include "icoencoder.h"

namespace {

// The order of the Windows 4-bit palette, which every 16-colour icon is drawn against.
const std::uint32_t standardPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const int iconDirSize = 6;
const int iconDirEntrySize = 16;
const int infoHeaderSize = 40;

void put16(std::vector<std::uint8_t> *out, unsigned value)
{
    out->push_back(value & 0xFF);
    out->push_back((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t> *out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

int IcoEncoder::standardIndex(std::uint32_t rgb)
{
    for (int i = 0; i < 16; ++i) {
        if (standardPalette[i] == rgb)
            return i;
    }
    return -1;
}

std::uint32_t IcoEncoder::standardColour(int index)
{
    return standardPalette[index];
}

bool IcoEncoder::encode(const ArtPicture &picture, std::vector<std::uint8_t> *out,
                        std::string *error)
{
    const int width = picture.width;
    const int height = picture.height;
    if (width < 1 || height < 1 || width > 256 || height > 256) {
        *error = "an icon is 1 to 256 pixels wide and high";
        return false;
    }
    std::vector<int> colourIndex;
    for (const auto &entry : picture.legend) {
        const int index = entry.transparent ? 0 : standardIndex(entry.rgb);
        if (index < 0) {
            *error = std::string("legend colour of '") + entry.symbol
                     + "' is not one of the 16 standard icon colours";
            return false;
        }
        colourIndex.push_back(index);
    }

    const int xorStride = rowBytes(width, 4);
    const int andStride = rowBytes(width, 1);
    const int paletteSize = 16 * 4;
    const auto imageSize = static_cast<std::uint32_t>((xorStride + andStride) * height);
    const std::uint32_t resourceSize = infoHeaderSize + paletteSize + imageSize;

    out->clear();
    out->reserve(iconDirSize + iconDirEntrySize + resourceSize);

    put16(out, 0); // reserved
    put16(out, 1); // resource type: icon
    put16(out, 1); // image count

    out->push_back(width == 256 ? 0 : width);
    out->push_back(height == 256 ? 0 : height);
    out->push_back(16); // colours in the palette
    out->push_back(0);
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, resourceSize);
    put32(out, iconDirSize + iconDirEntrySize);

    put32(out, infoHeaderSize);
    put32(out, width);
    put32(out, height * 2); // the colour image and the mask, stacked
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // all 16 colours used
    put32(out, 0);

    for (std::uint32_t rgb : standardPalette) {
        out->push_back(rgb & 0xFF);
        out->push_back((rgb >> 8) & 0xFF);
        out->push_back((rgb >> 16) & 0xFF);
        out->push_back(0);
    }

    // Both bitmaps run bottom-up. A transparent pixel is colour 0 with its mask bit set, so the
    // screen shows through unchanged under the classic AND-then-XOR drawing.
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(xorStride, 0);
        for (int x = 0; x < width; ++x) {
            const int value = colourIndex[picture.indexAt(x, y)];
            row[x / 2] |= (x % 2 == 0) ? value << 4 : value;
        }
        out->insert(out->end(), row.begin(), row.end());
    }
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(andStride, 0);
        for (int x = 0; x < width; ++x) {
            if (picture.entryAt(x, y).transparent)
                row[x / 8] |= 0x80 >> (x % 8);
        }
        out->insert(out->end(), row.begin(), row.end());
    }
    return true;
}
