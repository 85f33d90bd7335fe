// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"
#include "icoencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

// Checks icons with 16 colours from two sides. A small parsed picture is compared byte by byte
// with the expected file, which fixes the header fields, the row order, the padding and the mask.
// Generated pictures of awkward sizes are then encoded and read back through Qt, pixel by pixel. A
// last test changes one legend colour to a value outside the standard palette and expects the
// encoder to refuse it with a message naming the legend character.
class TestIcoEncoder : public QObject
{
    Q_OBJECT

private slots:
    void writesClassicHeaders();
    void readsBackThroughQt_data();
    void readsBackThroughQt();
    void rejectsColourOutsideThePalette();
};

namespace {

// Legend: the 16 standard colours, then one transparent entry. Every third pixel along a diagonal
// is transparent, so mask bits fall on both sides of every byte boundary; the colours in between
// walk through all 16 entries at both nibbles.
ArtPicture patterned(int width, int height)
{
    ArtPicture picture;
    picture.name = "pattern";
    picture.width = width;
    picture.height = height;
    // Symbols run from 'a' for colour 0 to 'p' for colour 15, so a legend index equals its index
    // in the standard palette.
    for (int i = 0; i < 16; ++i) {
        ArtPicture::LegendEntry entry;
        entry.symbol = static_cast<char>('a' + i);
        entry.rgb = IcoEncoder::standardColour(i);
        entry.hasColour = true;
        picture.legend.push_back(entry);
    }
    ArtPicture::LegendEntry clear;
    clear.symbol = '.';
    clear.transparent = true;
    // Comes last and so has index 16, the value used for transparent pixels below.
    picture.legend.push_back(clear);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At (0, 0) the sum is 0, which gives the transparent entry 16; at (1, 0) it is 1,
            // which gives colour 7; at (1, 1) it is 2, which gives colour 10.
            const int index = (x + y) % 3 == 0 ? 16 : (x * 7 + y * 3) % 16;
            picture.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return picture;
}

// ICO files store numbers with the low byte first, whatever the machine running the test uses.
quint32 read16(const std::vector<std::uint8_t> &bytes, int at)
{
    return bytes[at] | bytes[at + 1] << 8;
}

quint32 read32(const std::vector<std::uint8_t> &bytes, int at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

} // namespace

void TestIcoEncoder::writesClassicHeaders()
{
    const char *source = "name: five\n"
                         "format: ico16\n"
                         "size: 5 3\n"
                         "legend:\n"
                         ". transparent\n"
                         "K 000000\n"
                         "R FF0000\n"
                         "W FFFFFF\n"
                         "M FF00FF\n"
                         "grid:\n"
                         "RK.WM\n"
                         ".....\n"
                         "MWRK.\n";
    ArtError parseError;
    const auto picture = ArtParser::parse(source, "five.art", &parseError);
    QVERIFY2(picture, parseError.toString().c_str());
    std::vector<std::uint8_t> bytes;
    std::string error;
    QVERIFY(IcoEncoder::encode(*picture, &bytes, &error));

    // Rows of 5 pixels: 3 bytes of colour and 1 byte of mask, each padded to 4.
    const quint32 imageSize = 3 * 4 + 3 * 4;
    // The 40-byte bitmap header, 16 palette entries of 4 bytes and the 24 bytes of both images
    // make 128. With the 6-byte file header and one 16-byte directory entry the file has 150
    // bytes.
    const quint32 resourceSize = 40 + 16 * 4 + imageSize;
    QCOMPARE(bytes.size(), std::size_t(6 + 16 + resourceSize));

    QCOMPARE(read16(bytes, 0), 0u);
    QCOMPARE(read16(bytes, 2), 1u); // icon, not cursor
    QCOMPARE(read16(bytes, 4), 1u);
    // The directory entry starts at byte 6 with the width, the height and the number of colours,
    // one byte each. The colour planes, the bits per pixel, the size of the resource and its
    // offset follow.
    QCOMPARE(int(bytes[6]), 5);
    QCOMPARE(int(bytes[7]), 3);
    QCOMPARE(int(bytes[8]), 16);
    QCOMPARE(read16(bytes, 10), 1u);
    QCOMPARE(read16(bytes, 12), 4u);
    QCOMPARE(read32(bytes, 14), resourceSize);
    // The bitmap starts right after the two headers, at 6 + 16 = 22.
    QCOMPARE(read32(bytes, 18), 22u);

    QCOMPARE(read32(bytes, 22), 40u);
    QCOMPARE(read32(bytes, 26), 5u);
    // The bitmap header counts both images, so a picture 3 pixels high says 6, while the directory
    // entry above says 3.
    QCOMPARE(read32(bytes, 30), 6u); // colour image and mask together
    QCOMPARE(read16(bytes, 34), 1u);
    QCOMPARE(read16(bytes, 36), 4u);
    QCOMPARE(read32(bytes, 38), 0u);
    QCOMPARE(read32(bytes, 42), imageSize);

    // Palette entry 9 is red, stored blue, green, red, zero.
    QCOMPARE(read32(bytes, 22 + 40 + 9 * 4), 0x00FF0000u);

    // Bottom row first, two pixels a byte, high nibble first; transparent pixels are colour 0.
    const std::vector<std::uint8_t> colours(bytes.begin() + 126, bytes.begin() + 138);
    // The bottom row "MWRK." has the palette indices 13, 15, 9, 0 and 0 for the transparent pixel,
    // which gives DF 90 00 and a padding byte. The top row "RK.WM" comes last as 90 0F D0.
    const std::vector<std::uint8_t> expectedColours = {0xDF, 0x90, 0x00, 0, 0x00, 0x00, 0x00, 0,
                                                       0x90, 0x0F, 0xD0, 0};
    QCOMPARE(colours, expectedColours);
    // The mask in the same order, one bit a pixel, most significant first, 1 for transparent.
    const std::vector<std::uint8_t> mask(bytes.begin() + 138, bytes.end());
    // In "MWRK." only the fifth pixel is transparent, so the bits 00001000 make 08. The row of
    // five dots gives F8, and "RK.WM", with its third pixel clear, gives 20.
    const std::vector<std::uint8_t> expectedMask = {0x08, 0, 0, 0, 0xF8, 0, 0, 0, 0x20, 0, 0, 0};
    QCOMPARE(mask, expectedMask);
}

void TestIcoEncoder::readsBackThroughQt_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("32 x 32, the face pictures") << 32 << 32;
    QTest::newRow("odd width, padded rows") << 5 << 3;
    // The ninth pixel needs a second mask byte, and nine pixels take 5 bytes of colour, padded to
    // 8.
    QTest::newRow("mask crosses a byte") << 9 << 4;
    // At 33 pixels the mask needs 5 bytes, just past one 4-byte unit, so each row grows to 8.
    QTest::newRow("rows cross a word") << 33 << 2;
}

void TestIcoEncoder::readsBackThroughQt()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const ArtPicture picture = patterned(width, height);
    std::vector<std::uint8_t> bytes;
    std::string error;
    QVERIFY2(IcoEncoder::encode(picture, &bytes, &error), error.c_str());

    QByteArray data(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(image.hasAlphaChannel());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto &entry = picture.entryAt(x, y);
            const QRgb pixel = image.pixel(x, y);
            // Only the alpha is checked here, as the legend entry has no colour to compare with.
            if (entry.transparent) {
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            } else {
                // An opaque pixel has to be fully opaque and keep its exact colour; a mask bit out
                // of place would fail here or in the branch above.
                QCOMPARE(qAlpha(pixel), 255);
                QCOMPARE(pixel & 0xFFFFFF, entry.rgb);
            }
        }
    }
}

void TestIcoEncoder::rejectsColourOutsideThePalette()
{
    ArtPicture picture = patterned(2, 2);
    // Entry 3 has the symbol 'd' and is really used: pixel (0, 1) gives (0 * 7 + 1 * 3) % 16 = 3.
    picture.legend[3].rgb = 0x123456;
    std::vector<std::uint8_t> bytes;
    std::string error;
    QVERIFY(!IcoEncoder::encode(picture, &bytes, &error));
    // The message has to name the legend character, so that the faulty entry can be found in the
    // source.
    QVERIFY2(QString::fromStdString(error).contains("'d'"), error.c_str());
}

QTEST_MAIN(TestIcoEncoder)
#include "test_icoencoder.moc"
