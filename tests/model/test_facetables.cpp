// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePalette.h"
#include "FaceTables.h"
#include "Module1.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using FaceTables::PictureEntry;

Q_DECLARE_METATYPE(const QVector<PictureEntry> *)

namespace {

// The box around the picture's opaque pixels.
QRect opaqueBounds(const QImage &picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestFaceTables : public QObject
{
    Q_OBJECT
private slots:
    void everyKeyShowsATransparent32x32Picture_data();
    void everyKeyShowsATransparent32x32Picture();
    void noTwoPicturesOfATableAreAlike_data();
    void noTwoPicturesOfATableAreAlike();
    void everyDrawnValueHasAnEntry_data();
    void everyDrawnValueHasAnEntry();
    void lookupIsExact_data();
    void lookupIsExact();
    void bigCrossIsBiggerThanTheSmallOne();
    void noPictureServesTwoEntries_data();
    void noPictureServesTwoEntries();
    void everyPictureIsNamedOnce();
};

void TestFaceTables::everyKeyShowsATransparent32x32Picture_data()
{
    QTest::addColumn<QString>("name");
    const std::pair<const char *, const QVector<PictureEntry> *> tables[] = {
        {"eyes", &FaceTables::eyes()}, {"nose", &FaceTables::noses()}, {"mouth", &FaceTables::mouths()}};
    for (const auto &[part, table] : tables)
        for (const PictureEntry &entry : *table)
            QTest::addRow("%s \"%s\" %s", part, qPrintable(entry.key), qPrintable(entry.picture))
                << entry.picture;
}

void TestFaceTables::everyKeyShowsATransparent32x32Picture()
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
    QVERIFY2(transparent > 0, "nothing shows through");
    QVERIFY2(opaque > 0, "the picture is empty");
}

void TestFaceTables::noTwoPicturesOfATableAreAlike_data()
{
    QTest::addColumn<const QVector<PictureEntry> *>("table");
    QTest::newRow("eyes") << &FaceTables::eyes();
    QTest::newRow("noses") << &FaceTables::noses();
    QTest::newRow("mouths") << &FaceTables::mouths();
}

void TestFaceTables::noTwoPicturesOfATableAreAlike()
{
    QFETCH(const QVector<PictureEntry> *, table);
    const FacePalette &palette = FacePalette::standard();
    for (int i = 0; i < table->size(); ++i) {
        const QImage first = palette.picture(table->at(i).picture);
        QVERIFY(!first.isNull());
        for (int j = i + 1; j < table->size(); ++j) {
            QVERIFY2(table->at(i).key != table->at(j).key, qPrintable(table->at(i).key));
            QVERIFY2(first != palette.picture(table->at(j).picture),
                     qPrintable(table->at(i).picture + QStringLiteral(" and ") + table->at(j).picture));
        }
    }
}

void TestFaceTables::everyDrawnValueHasAnEntry_data()
{
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QStringList>("keys");
    const auto drawn = [](int cases, QString (*draw)(int)) {
        QStringList values;
        for (int k = 1; k <= cases; ++k)
            values << draw(k);
        return values;
    };
    const auto keys = [](const auto &table) {
        QStringList found;
        for (const auto &entry : table)
            found << entry.key;
        return found;
    };
    QTest::newRow("eyes") << drawn(Module1::EyesCases, &Module1::eyesCase) << keys(FaceTables::eyes());
    QTest::newRow("nose") << drawn(Module1::NoseCases, &Module1::noseCase) << keys(FaceTables::noses());
    QTest::newRow("mouth") << drawn(Module1::MouthCases, &Module1::mouthCase)
                           << keys(FaceTables::mouths());
    QTest::newRow("colour") << drawn(Module1::ColorCodeCases, &Module1::colorCodeCase)
                            << keys(FaceTables::colors());
}

// Otherwise the face would keep the previous smiley's part while the answer asks for the new one.
void TestFaceTables::everyDrawnValueHasAnEntry()
{
    QFETCH(QStringList, drawn);
    QFETCH(QStringList, keys);
    for (const QString &value : drawn)
        QVERIFY2(keys.contains(value), qPrintable(QStringLiteral("\"%1\" has no entry").arg(value)));
}

void TestFaceTables::lookupIsExact_data()
{
    QTest::addColumn<QString>("mouth");
    QTest::addColumn<QString>("picture");
    QTest::newRow("small x") << "x" << "Image38";
    QTest::newRow("capital X") << "X" << "Image78";
    QTest::newRow("capital P") << "P" << "Image37";
    QTest::newRow("small p") << "p" << "Image79";
    QTest::newRow("backslash") << "\\" << "Image35";
    QTest::newRow("with a space") << "x " << QString();
    QTest::newRow("two characters") << "xx" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestFaceTables::lookupIsExact()
{
    QFETCH(QString, mouth);
    QFETCH(QString, picture);
    QCOMPARE(FaceTables::find(FaceTables::mouths(), mouth).value_or(QString()), picture);
}

void TestFaceTables::bigCrossIsBiggerThanTheSmallOne()
{
    const FacePalette &palette = FacePalette::standard();
    const QRect small = opaqueBounds(palette.picture(*FaceTables::find(FaceTables::mouths(), "x")));
    const QRect big = opaqueBounds(palette.picture(*FaceTables::find(FaceTables::mouths(), "X")));
    QVERIFY(!small.isEmpty());
    QVERIFY2(big.width() > small.width() && big.height() > small.height(),
             qPrintable(QStringLiteral("X is %1 x %2, x is %3 x %4")
                            .arg(big.width()).arg(big.height()).arg(small.width()).arg(small.height())));
}

// Each part's pictures, as the game carries them in its art folder, each serve one entry of the
// part's table, and no entry goes without one: no picture stands for two parts.
void TestFaceTables::noPictureServesTwoEntries_data()
{
    QTest::addColumn<const QVector<PictureEntry> *>("table");
    QTest::addColumn<QString>("folder");
    QTest::newRow("eyes") << &FaceTables::eyes() << "eyes";
    QTest::newRow("noses") << &FaceTables::noses() << "noses";
    QTest::newRow("mouths") << &FaceTables::mouths() << "mouths";
}

void TestFaceTables::noPictureServesTwoEntries()
{
    QFETCH(const QVector<PictureEntry> *, table);
    QFETCH(QString, folder);
    QStringList served;
    for (const PictureEntry &entry : *table)
        served << entry.picture;
    served.sort();
    QStringList carried;
    for (const QFileInfo &file : QDir(QStringLiteral(ART_DIR "/") + folder).entryInfoList({"*.art"}, QDir::Files))
        carried << file.completeBaseName();
    carried.sort();
    QVERIFY(!carried.isEmpty());
    QCOMPARE(served, carried);
}

// The list of every part's picture names each one once.
void TestFaceTables::everyPictureIsNamedOnce()
{
    const int entries = FaceTables::eyes().size() + FaceTables::noses().size() + FaceTables::mouths().size();
    QCOMPARE(FaceTables::pictureNames().size(), entries);
}

QTEST_MAIN(TestFaceTables)
#include "test_facetables.moc"
