// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifstructure.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

// This executable links mirthwick_art and nothing else of ours, so opening the picture also proves
// that the static library brings its resources into a program.
class TestFramePicture : public QObject
{
    Q_OBJECT

private slots:
    void isAGif89aWithTheFourEntryPalette();
    void everyPixelFollowsTheLayout();
};

namespace {

// These are opaque values, alpha 255, so they can be compared directly with both palette entries
// and the pixels of the decoded image.
const QRgb line = qRgb(208, 208, 191);
const QRgb inside = qRgb(236, 233, 216);
const QRgb lighter = qRgb(211, 211, 197);

// The layout as the group box expects it: straight runs, then the four corner squares row by row
// (T transparent, L line, A lighter).
QList<QByteArray> expectedLayout()
{
    // Everything starts transparent and the lines are drawn over it, so the middle of the frame
    // stays 'T' without being listed.
    QList<QByteArray> rows(20, QByteArray(22, 'T'));
    // The runs stop three pixels short of each end, columns 3 to 18 of 22 and rows 3 to 16 of 20,
    // which leaves the four 3 x 3 corners to the table below.
    for (int x = 3; x <= 18; ++x) {
        rows[0][x] = 'L';
        rows[19][x] = 'L';
    }
    for (int y = 3; y <= 16; ++y) {
        rows[y][0] = 'L';
        rows[y][21] = 'L';
    }
    const struct {
        int x, y;
        const char *square[3];
    } corners[] = {
        {0, 0, {"TTL", "TLL", "LLT"}},
        {19, 0, {"LTT", "ALT", "TAA"}},
        {0, 17, {"LLT", "TLL", "TTL"}},
        {19, 17, {"TAA", "ALT", "LTT"}},
    };
    for (const auto &corner : corners) {
        for (int dy = 0; dy < 3; ++dy) {
            // For the top right corner, dy 1 and dx 0 put the 'A' of "ALT" at column 19, row 1.
            for (int dx = 0; dx < 3; ++dx)
                rows[corner.y + dy][corner.x + dx] = corner.square[dy][dx];
        }
    }
    return rows;
}

QByteArray frameBytes()
{
    QFile file(":/art/frame.gif");
    // A picture that cannot be opened gives an empty array, which the caller reports before it
    // looks at the structure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestFramePicture::isAGif89aWithTheFourEntryPalette()
{
    const QByteArray bytes = frameBytes();
    QVERIFY2(!bytes.isEmpty(), "the frame picture is not among the resources");
    const GifStructure gif = GifStructure::read(bytes);
    QVERIFY(gif.valid);
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(gif.width, 22);
    QCOMPARE(gif.height, 20);
    // The order counts, since pixels refer to entries by position. A GIF colour table has a power
    // of two entries, so three colours take four, with black in the last.
    const QList<QRgb> palette = {line, inside, lighter, qRgb(0, 0, 0)};
    QCOMPARE(gif.palette, palette);
    // Entry 1 is the `inside` colour: it is stored in the palette but shows as transparent, which
    // is why the layout has no letter for it.
    QCOMPARE(gif.transparentIndex, 1);
}

void TestFramePicture::everyPixelFollowsTheLayout()
{
    QImageReader reader(":/art/frame.gif");
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(22, 20));
    QVERIFY(image.hasAlphaChannel());

    const QList<QByteArray> layout = expectedLayout();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 22; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QString where = QString("(%1, %2)").arg(x).arg(y);
            switch (layout[y][x]) {
            case 'T':
                // Only the alpha is checked here, as the colour under a transparent pixel does not
                // show. The other two cases compare the whole value, so they also require the
                // pixel to be opaque.
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(where + " should be transparent"));
                break;
            case 'L':
                QVERIFY2(pixel == line, qPrintable(where + " should be the line colour"));
                break;
            default:
                QVERIFY2(pixel == lighter, qPrintable(where + " should be the lighter colour"));
            }
        }
    }
}

QTEST_MAIN(TestFramePicture)
#include "test_framepicture.moc"
