// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A parsed picture source: the header fields, the legend in the order written and one legend index
// per pixel, row by row from the top.
struct ArtPicture
{
    enum class Format { Ico16, Gif };

    struct LegendEntry
    {
        char symbol = 0;
        std::uint32_t rgb = 0; // 0xRRGGBB
        bool hasColour = false;
        bool transparent = false;
    };

    std::string name;
    std::string key;
    std::string description;
    Format format = Format::Ico16;
    int width = 0;
    int height = 0;
    std::vector<LegendEntry> legend;
    std::vector<std::uint8_t> pixels;

    const LegendEntry &entryAt(int x, int y) const;
    int indexAt(int x, int y) const;
    // The legend index of the first transparent entry, or -1.
    int transparentIndex() const;
    // The extension of the compiled file, which is also the extension of its resource name.
    static std::string extension(Format format);
    std::string fileName() const;
};
