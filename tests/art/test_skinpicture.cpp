// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifstructure.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

// The button skin: five 18 x 21 cells, checked against the colours the button's cell table names.
class TestSkinPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isFiveCellsWithAtMost256Colours();
    void showsTheNamedColours_data();
    void showsTheNamedColours();
    void cornersStepTheOutline_data();
    void cornersStepTheOutline();
    void ringedCellsShowTheNormalFace_data();
    void ringedCellsShowTheNormalFace();
    void normalFaceShadesEvenly();

private:
    QImage m_skin;
};

namespace {

// The order is that of the cells in the picture, left to right, and of the names below: the value
// serves both as the cell's position and as the index into cellNames.
enum Cell { Normal, Pressed, Disabled, Hover, Accented };
const char *const cellNames[] = {"Normal", "Pressed", "Disabled", "Hover", "Accented"};

QImage cell(const QImage &skin, int n)
{
    // Hover is 3, so its cell covers columns 54 to 71 of the strip. The copy has its own
    // coordinates, starting at 0, which is what the tables below use.
    return skin.copy(18 * n, 0, 18, 21);
}

void addRow(Cell n, const char *what, const QRect &area, QRgb colour)
{
    // The tag joins cell and part, as in "Hover: top ring row". The values must follow the column
    // order cell, area, colour, and the enum goes in as an int because that is the type of its
    // column.
    QTest::addRow("%s: %s", cellNames[n], what) << int(n) << area << colour;
}

} // namespace

void TestSkinPicture::initTestCase()
{
    QImageReader reader(":/art/skin.gif");
    // In this format each pixel reads back with alpha FF, so it can be compared directly with the
    // 0xFF... colours in the tables. Converting a null image gives a null image, so the check
    // below still catches a failed read. If it fails, Qt Test skips the other tests, which all use
    // m_skin.
    m_skin = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!m_skin.isNull(), qPrintable(reader.errorString()));
}

void TestSkinPicture::isFiveCellsWithAtMost256Colours()
{
    // Five cells of 18 columns make the 90.
    QCOMPARE(m_skin.size(), QSize(90, 21));
    QFile file(":/art/skin.gif");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read a second time, as raw bytes, because the decoded image no longer tells the
    // version, the stored palette or the transparent index.
    const GifStructure gif = GifStructure::read(file.readAll());
    QVERIFY(gif.valid);
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QVERIFY(gif.palette.size() <= 256);
    // The skin is copied without a mask, so nothing in it may be transparent.
    QCOMPARE(gif.transparentIndex, -1);
    QSet<QRgb> colours;
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 90; ++x) {
            const QRgb pixel = m_skin.pixel(x, y);
            // Palette entries are built with alpha FF too, so the values match as they are. A
            // pixel coloured from a table other than the global one would fail here unless its
            // colour happens to be in both.
            QVERIFY(gif.palette.contains(pixel));
            colours.insert(pixel);
        }
    }
    QVERIFY(colours.size() <= 256);
}

void TestSkinPicture::showsTheNamedColours_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("colour");

    // Cell coordinates: x 0..17, y 0..20; the outline runs along x 0 and 17, y 0 and 20.
    for (Cell n : {Normal, Pressed, Hover, Accented}) {
        // The straight parts leave out three pixels at each end, columns 3 to 14 and rows 3 to 17.
        // The corners are covered by the single pixels below and by cornersStepTheOutline.
        // Disabled has a paler outline and gets its own rows further down.
        addRow(n, "outline top", QRect(3, 0, 12, 1), 0xFF003C74);
        addRow(n, "outline bottom", QRect(3, 20, 12, 1), 0xFF003C74);
        addRow(n, "outline left", QRect(0, 3, 1, 15), 0xFF003C74);
        addRow(n, "outline right", QRect(17, 3, 1, 15), 0xFF003C74);
        addRow(n, "pale top-left pixel", QRect(0, 0, 1, 1), 0xFFDDD7C5);
        addRow(n, "pale top-right pixel", QRect(17, 0, 1, 1), 0xFFE1DCCA);
        addRow(n, "pale bottom-left pixel", QRect(0, 20, 1, 1), 0xFFECEAD9);
        addRow(n, "pale bottom-right pixel", QRect(17, 20, 1, 1), 0xFFF9F8F2);
    }

    addRow(Normal, "white face at the top", QRect(2, 1, 13, 1), 0xFFFFFFFF);
    addRow(Normal, "face near the bottom", QRect(1, 17, 14, 1), 0xFFECEBE6);
    addRow(Normal, "first beige bottom row", QRect(1, 18, 16, 1), 0xFFE2DFD6);
    addRow(Normal, "second beige bottom row", QRect(2, 19, 14, 1), 0xFFD6D0C5);
    // The face darkens towards the right edge, so columns 15 and 16 are sampled apart from the
    // wide rows above, once near the top and once near the bottom.
    addRow(Normal, "second column from the right, top", QRect(15, 1, 1, 1), 0xFFFBFBFA);
    addRow(Normal, "column inside the right outline, top", QRect(16, 2, 1, 1), 0xFFF6F4F2);
    addRow(Normal, "second column from the right, bottom", QRect(15, 17, 1, 1), 0xFFE4E2DA);
    addRow(Normal, "column inside the right outline, bottom", QRect(16, 17, 1, 1), 0xFFE0DED4);

    // The shading is the reverse of Normal: the dark rows lie at the top and left, the light ones
    // at the bottom. The face therefore starts at column 3 but runs up to column 16, right beside
    // the outline.
    addRow(Pressed, "face at the top", QRect(3, 3, 14, 1), 0xFFE6E6E0);
    addRow(Pressed, "face at the bottom", QRect(3, 17, 14, 1), 0xFFE0E0D7);
    addRow(Pressed, "dark top row", QRect(2, 1, 14, 1), 0xFFD1CCC1);
    addRow(Pressed, "second top row", QRect(1, 2, 16, 1), 0xFFDCD8CF);
    addRow(Pressed, "dark left column", QRect(1, 3, 1, 15), 0xFFD8D4CB);
    addRow(Pressed, "second left column", QRect(2, 3, 1, 15), 0xFFDDDAD1);
    addRow(Pressed, "first light bottom row", QRect(1, 18, 16, 1), 0xFFEAE9E3);
    addRow(Pressed, "second light bottom row", QRect(2, 19, 14, 1), 0xFFF2F1EE);

    addRow(Disabled, "outline top", QRect(3, 0, 12, 1), 0xFFC9C7BA);
    addRow(Disabled, "outline bottom", QRect(3, 20, 12, 1), 0xFFC9C7BA);
    addRow(Disabled, "outline left", QRect(0, 3, 1, 15), 0xFFC9C7BA);
    addRow(Disabled, "outline right", QRect(17, 3, 1, 15), 0xFFC9C7BA);
    addRow(Disabled, "white top-left pixel", QRect(0, 0, 1, 1), 0xFFFFFFFF);
    addRow(Disabled, "white top-right pixel", QRect(17, 0, 1, 1), 0xFFFFFFFF);
    addRow(Disabled, "white bottom-left pixel", QRect(0, 20, 1, 1), 0xFFFFFFFF);
    addRow(Disabled, "white bottom-right pixel", QRect(17, 20, 1, 1), 0xFFFFFFFF);
    // Two overlapping areas cover the face without its corner pixels: columns 1 to 16 in rows 2 to
    // 18, then columns 2 to 15 in rows 1 to 19. The pixel at (1, 1) is in neither, as it belongs
    // to the stepped corner.
    addRow(Disabled, "flat face, rows between the corners", QRect(1, 2, 16, 17), 0xFFF5F4EA);
    addRow(Disabled, "flat face, top and bottom rows", QRect(2, 1, 14, 19), 0xFFF5F4EA);

    addRow(Hover, "top ring row", QRect(2, 1, 14, 1), 0xFFFFF0CF);
    addRow(Hover, "second top ring row", QRect(1, 2, 16, 1), 0xFFFDD889);
    // The side columns change shade on the way down, from FEDF9A to F9B435 in the outer ones, so
    // just their ends, rows 3 and 17, are named.
    addRow(Hover, "outer left column, top", QRect(1, 3, 1, 1), 0xFFFEDF9A);
    addRow(Hover, "outer right column, top", QRect(16, 3, 1, 1), 0xFFFEDF9A);
    addRow(Hover, "inner left column, top", QRect(2, 3, 1, 1), 0xFFFCD279);
    addRow(Hover, "inner right column, top", QRect(15, 3, 1, 1), 0xFFFCD279);
    addRow(Hover, "outer left column, bottom", QRect(1, 17, 1, 1), 0xFFF9B435);
    addRow(Hover, "outer right column, bottom", QRect(16, 17, 1, 1), 0xFFF9B435);
    addRow(Hover, "inner left column, bottom", QRect(2, 17, 1, 1), 0xFFF8B535);
    addRow(Hover, "inner right column, bottom", QRect(15, 17, 1, 1), 0xFFF8B535);
    addRow(Hover, "first bottom ring row", QRect(1, 18, 16, 1), 0xFFF8B230);
    addRow(Hover, "second bottom ring row", QRect(2, 19, 14, 1), 0xFFE59700);

    addRow(Accented, "top ring row", QRect(2, 1, 14, 1), 0xFFCEE7FF);
    addRow(Accented, "second top ring row", QRect(1, 2, 16, 1), 0xFFBCD4F6);
    // Both columns of a side share one colour here, so one area two pixels wide does for them; in
    // Hover the inner and outer columns differ.
    addRow(Accented, "left columns, top", QRect(1, 3, 2, 1), 0xFFBAD3F5);
    addRow(Accented, "right columns, top", QRect(15, 3, 2, 1), 0xFFBAD3F5);
    addRow(Accented, "left columns, bottom", QRect(1, 17, 2, 1), 0xFF89ADE4);
    addRow(Accented, "right columns, bottom", QRect(15, 17, 2, 1), 0xFF89ADE4);
    addRow(Accented, "first bottom ring row", QRect(1, 18, 16, 1), 0xFF89ADE4);
    addRow(Accented, "second bottom ring row", QRect(2, 19, 14, 1), 0xFF6982EE);
}

void TestSkinPicture::showsTheNamedColours()
{
    QFETCH(int, cell);
    QFETCH(QRect, area);
    QFETCH(QRgb, colour);
    // The fetched variable hides the function of the same name, hence the leading colons.
    const QImage image = ::cell(m_skin, cell);
    // A QRect's bottom and right are its last row and column, so the loops include them: an area
    // at row 3 with height 15 ends at row 17.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The first wrong pixel ends the check of this data row. The alpha is masked off to
            // print the six digits used in the tables.
            QVERIFY2(pixel == colour, qPrintable(QString("(%1, %2) is #%3, not #%4")
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(pixel & 0xFFFFFF, 6, 16, QChar('0'))
                                                     .arg(colour & 0xFFFFFF, 6, 16, QChar('0'))));
        }
    }
}

void TestSkinPicture::cornersStepTheOutline_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRgb>("dark");
    QTest::addColumn<QRgb>("light");
    for (Cell n : {Normal, Pressed, Hover, Accented})
        QTest::newRow(cellNames[n]) << int(n) << QRgb(0xFF225583) << QRgb(0xFF65869F);
    // Disabled needs its own pair, since its outline is paler than the one the other four cells
    // share.
    QTest::newRow("Disabled") << int(Disabled) << QRgb(0xFFD8D6CA) << QRgb(0xFFEAE9DE);
}

void TestSkinPicture::cornersStepTheOutline()
{
    QFETCH(int, cell);
    QFETCH(QRgb, dark);
    QFETCH(QRgb, light);
    const QImage image = ::cell(m_skin, cell);
    // The far corners start at 18 - 3 = 15 across and 21 - 3 = 18 down, so each square touches
    // both edges of its cell.
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 18), QPoint(15, 18)}) {
        const QImage square = image.copy(QRect(corner, QSize(3, 3)));
        bool hasDark = false;
        bool hasLight = false;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // It is enough that each shade occurs somewhere in the square; where it lies is
                // not checked, so the same test serves all four corners whichever way they turn.
                hasDark |= square.pixel(x, y) == dark;
                hasLight |= square.pixel(x, y) == light;
            }
        }
        QVERIFY2(hasDark && hasLight, qPrintable(QString("corner at (%1, %2)")
                                                     .arg(corner.x())
                                                     .arg(corner.y())));
    }
}

void TestSkinPicture::ringedCellsShowTheNormalFace_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("Hover") << int(Hover);
    QTest::newRow("Accented") << int(Accented);
}

void TestSkinPicture::ringedCellsShowTheNormalFace()
{
    QFETCH(int, cell);
    // This is what the ring leaves free: it takes columns 1, 2, 15 and 16 and rows 1, 2, 18 and
    // 19, inside the outline. Columns 3 to 14 and rows 3 to 17 remain, and there the two cells
    // must match pixel for pixel.
    const QRect inside(3, 3, 12, 15);
    QCOMPARE(::cell(m_skin, cell).copy(inside), ::cell(m_skin, Normal).copy(inside));
}

void TestSkinPicture::normalFaceShadesEvenly()
{
    // Down the middle of the face: never lighter than the row above, and no visible jump.
    const QImage normal = cell(m_skin, Normal);
    // Starts at 2 because each row is compared with the one above, row 1 being the white top, and
    // stops at 17, before the beige rows 18 and 19, where the colour may jump.
    for (int y = 2; y <= 17; ++y) {
        const QRgb above = normal.pixel(8, y - 1);
        const QRgb here = normal.pixel(8, y);
        for (int shift : {16, 8, 0}) {
            // Red, green and blue are compared one by one, and a positive step means darker. Blue
            // falls from FF in row 1 to E6 in row 17, 25 levels in 16 steps, so an even shading
            // stays well within the limit of 4.
            const int step = int((above >> shift) & 0xFF) - int((here >> shift) & 0xFF);
            QVERIFY2(step >= 0 && step <= 4, qPrintable(QString("row %1").arg(y)));
        }
    }
}

QTEST_MAIN(TestSkinPicture)
#include "test_skinpicture.moc"
