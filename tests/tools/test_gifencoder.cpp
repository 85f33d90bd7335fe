// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"
#include "gifencoder.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <cstring>

// Encodes small pictures as GIF and decodes them again with two independent readers. giflib
// exposes the raw colour table, the pixel indices and the transparent index, so the tests can tell
// whether the legend's order survived, which decoded colours alone would not show. Qt then checks
// what a program displaying the file sees. The pictures come from art source run through the
// parser, so a source the parser refuses stops the run before anything is encoded.
class TestGifEncoder : public QObject
{
    Q_OBJECT

private slots:
    void paletteSizeIsAPowerOfTwo_data();
    void paletteSizeIsAPowerOfTwo();
    void keepsLegendOrderAndIndices_data();
    void keepsLegendOrderAndIndices();
    void transparentEntryShowsThroughInQt();
};

namespace {

// A read position in bytes it does not own. giflib passes it back through UserData, so both it and
// the vector must live until the file is closed.
struct Reader
{
    const std::vector<std::uint8_t> *bytes;
    std::size_t at = 0;
};

int readBytes(GifFileType *gif, GifByteType *into, int length)
{
    auto *reader = static_cast<Reader *>(gif->UserData);
    const auto left = reader->bytes->size() - reader->at;
    // Never hands out more than is left. At the end the count falls short of `length`, down to 0,
    // which giflib takes as a read error.
    const auto count = std::min<std::size_t>(left, static_cast<std::size_t>(length));
    std::memcpy(into, reader->bytes->data() + reader->at, count);
    reader->at += count;
    return static_cast<int>(count);
}

// QVERIFY leaves with a plain return and so cannot be used in a function that returns a value; a
// bad source ends the program through qFatal instead.
ArtPicture parsed(const char *source)
{
    ArtError error;
    // The parser requires the name field to match the file name, so every source passed here has
    // to say "name: small".
    const auto picture = ArtParser::parse(source, "small.art", &error);
    if (!picture)
        qFatal("%s", error.toString().c_str());
    return *picture;
}

QByteArray asByteArray(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

} // namespace

void TestGifEncoder::paletteSizeIsAPowerOfTwo_data()
{
    QTest::addColumn<int>("legend");
    QTest::addColumn<int>("palette");
    // A GIF colour table has 2 to 256 entries, always a power of two. The size is the smallest
    // that fits the legend, so 1 gives 2, 5 gives 8 and 129 gives 256.
    QTest::newRow("one colour still gets the smallest table") << 1 << 2;
    QTest::newRow("three") << 3 << 4;
    QTest::newRow("four, the frame") << 4 << 4;
    QTest::newRow("five") << 5 << 8;
    QTest::newRow("129") << 129 << 256;
    QTest::newRow("256") << 256 << 256;
}

void TestGifEncoder::paletteSizeIsAPowerOfTwo()
{
    QFETCH(int, legend);
    QFETCH(int, palette);
    QCOMPARE(GifEncoder::paletteSize(legend), palette);
}

void TestGifEncoder::keepsLegendOrderAndIndices_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("transparent");
    // Three legend entries need a table of 4, so one padding entry follows them. The letters run
    // c, b, a to show that the legend is not sorted.
    QTest::newRow("transparent entry in the middle, palette padded")
        << "name: small\nformat: gif\nsize: 3 2\nlegend:\n"
           "c 0A0B0C\nb ECE9D8 transparent\na D3D3C5\ngrid:\nabc\ncba\n"
        << 1;
    // x and y have the same colour, and an encoder that merged them would shift the later indices.
    // The row "vwzyx" must come back as 4, 3, 2, 1, 0. The -1 equals giflib's
    // NO_TRANSPARENT_COLOR.
    QTest::newRow("no transparency, equal colours kept apart")
        << "name: small\nformat: gif\nsize: 5 1\nlegend:\n"
           "x 112233\ny 112233\nz FFFFFF\nw 000000\nv 123456\ngrid:\nvwzyx\n"
        << -1;
}

void TestGifEncoder::keepsLegendOrderAndIndices()
{
    QFETCH(QString, source);
    QFETCH(int, transparent);
    const ArtPicture picture = parsed(source.toUtf8().constData());
    std::vector<std::uint8_t> bytes;
    std::string error;
    QVERIFY2(GifEncoder::encode(picture, &bytes, &error), error.c_str());
    // Transparency needs the graphics control extension, which came with version 89a.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 6), QByteArray("GIF89a"));

    Reader reader{&bytes};
    int code = 0;
    GifFileType *gif = DGifOpen(&reader, readBytes, &code);
    QVERIFY(gif);
    // Reads the whole file into memory, pulling the bytes through readBytes; ImageCount and
    // SavedImages are complete only after this.
    const bool slurped = DGifSlurp(gif) == GIF_OK;
    QVERIFY2(slurped, GifErrorString(gif->Error));
    QCOMPARE(gif->SWidth, picture.width);
    QCOMPARE(gif->SHeight, picture.height);
    QCOMPARE(gif->ImageCount, 1);

    const ColorMapObject *map = gif->SColorMap;
    QVERIFY(map);
    QCOMPARE(map->ColorCount, GifEncoder::paletteSize(int(picture.legend.size())));
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType c = map->Colors[i];
        const std::uint32_t rgb = c.Red << 16 | c.Green << 8 | c.Blue;
        // Entries past the legend are padding and must be black.
        const std::uint32_t expected = i < int(picture.legend.size()) ? picture.legend[i].rgb : 0;
        QCOMPARE(rgb, expected);
    }

    GraphicsControlBlock control{};
    // The call fails when the image has no graphics control block, which here means no transparent
    // colour.
    const bool hasControl = DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK;
    QCOMPARE(hasControl ? control.TransparentColor : NO_TRANSPARENT_COLOR, transparent);

    // Compares indices and not colours, row by row from the top, so entries of equal colour still
    // count as different.
    const SavedImage &image = gif->SavedImages[0];
    for (int i = 0; i < picture.width * picture.height; ++i)
        QCOMPARE(int(image.RasterBits[i]), int(picture.pixels[i]));
    DGifCloseFile(gif, &code);
}

void TestGifEncoder::transparentEntryShowsThroughInQt()
{
    const ArtPicture picture = parsed("name: small\nformat: gif\nsize: 2 2\nlegend:\n"
                                      "l D0D0BF\nt ECE9D8 transparent\ngrid:\nlt\ntl\n");
    std::vector<std::uint8_t> bytes;
    std::string error;
    QVERIFY(GifEncoder::encode(picture, &bytes, &error));
    // The buffer works on this array without copying it, so it has to outlive the reading.
    QByteArray data = asByteArray(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.hasAlphaChannel());
    // With the rows "lt" and "tl", the coloured entry lies on the diagonal from the top left and
    // the transparent one on the other two pixels.
    QCOMPARE(image.pixel(0, 0), qRgb(0xD0, 0xD0, 0xBF));
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
    QCOMPARE(image.pixel(1, 1), qRgb(0xD0, 0xD0, 0xBF));
}

QTEST_MAIN(TestGifEncoder)
#include "test_gifencoder.moc"
