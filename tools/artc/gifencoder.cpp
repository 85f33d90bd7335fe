// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifencoder.h"

#include <gif_lib.h>

#include <memory>

namespace {

// Turns a parsed picture into GIF bytes in memory through giflib. The encoder builds a colour map
// from the legend, opens giflib with a callback that appends to the caller's vector, then emits
// the screen descriptor, an optional transparency extension, the image descriptor and the rows, in
// the order the format demands. The ok flag carries the first failure past the remaining steps to
// the close, so an opened encoder is released either way.
int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<std::vector<std::uint8_t> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

std::string describe(int code)
{
    const char *text = GifErrorString(code);
    return text ? text : "giflib error " + std::to_string(code);
}

struct MapDeleter
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace

int GifEncoder::paletteSize(int legendSize)
{
    // GifMakeMapObject refuses a count that is not a power of two. A legend of 5 gives 8, and a
    // legend of 1 gives 2.
    int size = 2;
    while (size < legendSize)
        size *= 2;
    return size;
}

bool GifEncoder::encode(const ArtPicture &picture, std::vector<std::uint8_t> *out,
                        std::string *error)
{
    const int colours = static_cast<int>(picture.legend.size());
    if (colours < 1 || colours > 256) {
        *error = "a gif palette holds 1 to 256 colours";
        return false;
    }
    // Unused entries are black; nothing refers to them.
    std::vector<GifColorType> palette(paletteSize(colours), GifColorType{0, 0, 0});
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t rgb = picture.legend[i].rgb;
        // The casts keep the low byte: 0x123456 becomes 0x12, 0x34 and 0x56.
        palette[i] = GifColorType{static_cast<GifByteType>(rgb >> 16),
                                  static_cast<GifByteType>(rgb >> 8),
                                  static_cast<GifByteType>(rgb)};
    }
    // giflib copies the colours for its own use, so this map stays owned here and is freed on
    // return.
    std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(static_cast<int>(palette.size()), palette.data()));
    if (!map) {
        *error = "out of memory for the gif palette";
        return false;
    }

    out->clear();
    int code = 0;
    GifFileType *gif = EGifOpen(out, appendBytes, &code);
    if (!gif) {
        *error = describe(code);
        return false;
    }
    // Set before the screen descriptor, which writes the version stamp.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()) == GIF_OK;

    // The extension governs the image that follows it, so it must go out before the image
    // descriptor.
    const int transparent = picture.transparentIndex();
    if (ok && transparent >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension)
             == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(picture.width);
    for (int y = 0; ok && y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            line[x] = static_cast<GifPixelType>(picture.indexAt(x, y));
        ok = EGifPutLine(gif, line.data(), picture.width) == GIF_OK;
    }
    // Read before the close, which frees gif.
    if (!ok)
        *error = describe(gif->Error);
    // A failed close replaces the message only when nothing failed earlier, so the first cause is
    // the one reported.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        *error = describe(code);
        ok = false;
    }
    return ok;
}
