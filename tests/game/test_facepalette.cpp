// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePalette.h"
#include "FaceTables.h"

#include <QTest>

using FaceTables::PictureEntry;

// Lets a table's address travel through QVariant from a data row to QFETCH. The macro specialises
// a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(const QVector<PictureEntry> *)

namespace {

// The box around the picture's opaque pixels.
QRect opaqueBounds(const QImage &picture)
{
    // Starts empty, and uniting an empty rectangle with a pixel gives just that pixel. Opaque
    // pixels at (3, 5) and (10, 7) give a box 8 wide and 3 high; a picture with none gives an
    // empty box.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// The pictures the game's palette gives for the entries of the face tables.
class TestFacePalette : public QObject
{
    Q_OBJECT
private slots:
    void everyKeyShowsATransparent32x32Picture_data();
    void everyKeyShowsATransparent32x32Picture();
    void noTwoPicturesOfATableAreAlike_data();
    void noTwoPicturesOfATableAreAlike();
    void bigCrossIsBiggerThanTheSmallOne();
};

void TestFacePalette::everyKeyShowsATransparent32x32Picture_data()
{
    QTest::addColumn<QString>("name");
    const std::pair<const char *, const QVector<PictureEntry> *> tables[] = {
        {"eyes", &FaceTables::eyes()}, {"nose", &FaceTables::noses()}, {"mouth", &FaceTables::mouths()}};
    // One row per key, so a failure names the table, the key and the picture at once.
    for (const auto &[part, table] : tables)
        for (const PictureEntry &entry : *table)
            QTest::addRow("%s \"%s\" %s", part, qPrintable(entry.key), qPrintable(entry.picture))
                << entry.picture;
}

void TestFacePalette::everyKeyShowsATransparent32x32Picture()
{
    QFETCH(QString, name);
    const QImage picture = FacePalette::standard().picture(name);
    QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral(":/art/%1.ico does not load").arg(name)));
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(picture.hasAlphaChannel());
    int transparent = 0, opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255, "a mask is either set or not");
            (alpha == 0 ? transparent : opaque)++;
        }
    // Each pixel was counted on one side or the other, so these two checks rule out a solid square
    // and a blank picture.
    QVERIFY2(transparent > 0, "nothing shows through");
    QVERIFY2(opaque > 0, "the picture is empty");
}

void TestFacePalette::noTwoPicturesOfATableAreAlike_data()
{
    QTest::addColumn<const QVector<PictureEntry> *>("table");
    // The row holds only the table's address, so the table must outlive this function.
    QTest::newRow("eyes") << &FaceTables::eyes();
    QTest::newRow("noses") << &FaceTables::noses();
    QTest::newRow("mouths") << &FaceTables::mouths();
}

void TestFacePalette::noTwoPicturesOfATableAreAlike()
{
    QFETCH(const QVector<PictureEntry> *, table);
    const FacePalette &palette = FacePalette::standard();
    for (int i = 0; i < table->size(); ++i) {
        const QImage first = palette.picture(table->at(i).picture);
        QVERIFY(!first.isNull());
        // Starting past i compares each pair once, and never a picture with itself. QImage
        // compares contents, so two names for identical pixels fail too.
        for (int j = i + 1; j < table->size(); ++j)
            QVERIFY2(first != palette.picture(table->at(j).picture),
                     qPrintable(table->at(i).picture + QStringLiteral(" and ") + table->at(j).picture));
    }
}

void TestFacePalette::bigCrossIsBiggerThanTheSmallOne()
{
    const FacePalette &palette = FacePalette::standard();
    // The keys differ only in case, and both must be in the mouth table because the results are
    // dereferenced directly.
    const QRect small = opaqueBounds(palette.picture(*FaceTables::find(FaceTables::mouths(), "x")));
    const QRect big = opaqueBounds(palette.picture(*FaceTables::find(FaceTables::mouths(), "X")));
    // An empty box measures 0 x 0, so without this check a blank small cross would let the size
    // comparison pass.
    QVERIFY(!small.isEmpty());
    QVERIFY2(big.width() > small.width() && big.height() > small.height(),
             qPrintable(QStringLiteral("X is %1 x %2, x is %3 x %4")
                            .arg(big.width()).arg(big.height()).arg(small.width()).arg(small.height())));
}

QTEST_MAIN(TestFacePalette)
#include "test_facepalette.moc"
