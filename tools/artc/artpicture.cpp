// SPDX-License-Identifier: GPL-3.0-or-later
#include "artpicture.h"

// Resolves pixels to legend entries through one row-by-row index and derives the output file's
// name from the format; callers must keep x and y within the picture.
const ArtPicture::LegendEntry &ArtPicture::entryAt(int x, int y) const
{
    return legend[indexAt(x, y)];
}

int ArtPicture::indexAt(int x, int y) const
{
    // In a picture 16 pixels wide, x 3 and y 2 read element 35.
    return pixels[static_cast<std::size_t>(y) * width + x];
}

int ArtPicture::transparentIndex() const
{
    for (std::size_t i = 0; i < legend.size(); ++i) {
        if (legend[i].transparent)
            return static_cast<int>(i);
    }
    return -1;
}

std::string ArtPicture::extension(Format format)
{
    return format == Format::Ico16 ? "ico" : "gif";
}

std::string ArtPicture::fileName() const
{
    return name + "." + extension(format);
}
