// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifstructure.h"

namespace {

int byteAt(const QByteArray &bytes, int at)
{
    // Past the end the answer is -1, which no byte can equal and which stops the sub-block loop
    // below, so a truncated file ends the walk.
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : -1;
}

int word(const QByteArray &bytes, int at)
{
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

} // namespace

GifStructure GifStructure::read(const QByteArray &bytes)
{
    GifStructure gif;
    if (bytes.size() < 13)
        return gif;
    gif.version = bytes.left(6);
    gif.width = word(bytes, 6);
    gif.height = word(bytes, 8);
    const int packed = byteAt(bytes, 10);
    int at = 13;
    if (packed & 0x80) {
        // The low three bits hold the size: 1 gives 2 << 1 = 4 entries, 12 bytes, and the walk
        // then starts at 25.
        const int entries = 2 << (packed & 0x07);
        for (int i = 0; i < entries; ++i, at += 3) {
            gif.palette.append(
                qRgb(byteAt(bytes, at), byteAt(bytes, at + 1), byteAt(bytes, at + 2)));
        }
    }
    // Walk the extensions up to the first image; sub-blocks end with a zero length.
    while (at < bytes.size() && byteAt(bytes, at) == 0x21) {
        const int label = byteAt(bytes, at + 1);
        at += 2;
        // The first such extension with its transparency bit set wins. The index lies four bytes
        // past the length byte, after the flags and a two-byte delay.
        if (label == 0xF9 && byteAt(bytes, at) == 4 && gif.transparentIndex < 0
            && (byteAt(bytes, at + 1) & 0x01))
            gif.transparentIndex = byteAt(bytes, at + 4);
        for (int length = byteAt(bytes, at); length > 0; length = byteAt(bytes, at))
            at += length + 1;
        at += 1;
    }
    gif.valid = byteAt(bytes, at) == 0x2C;
    return gif;
}
