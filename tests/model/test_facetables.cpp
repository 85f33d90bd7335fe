// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceTables.h"
#include "Module1.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using FaceTables::PictureEntry;

Q_DECLARE_METATYPE(const QVector<PictureEntry> *)

// What each part text shows, as the tables say it; the pictures themselves are checked where the
// palette loads them (tests/game/test_facepalette).
class TestFaceTables : public QObject
{
    Q_OBJECT
private slots:
    void noTwoEntriesShareAKey_data();
    void noTwoEntriesShareAKey();
    void everyDrawnValueHasAnEntry_data();
    void everyDrawnValueHasAnEntry();
    void lookupIsExact_data();
    void lookupIsExact();
    void noPictureServesTwoEntries_data();
    void noPictureServesTwoEntries();
    void everyPictureIsNamedOnce();
};

void TestFaceTables::noTwoEntriesShareAKey_data()
{
    QTest::addColumn<const QVector<PictureEntry> *>("table");
    QTest::newRow("eyes") << &FaceTables::eyes();
    QTest::newRow("noses") << &FaceTables::noses();
    QTest::newRow("mouths") << &FaceTables::mouths();
}

// A second entry for a text would never be found: the lookup takes the first.
void TestFaceTables::noTwoEntriesShareAKey()
{
    QFETCH(const QVector<PictureEntry> *, table);
    for (int i = 0; i < table->size(); ++i)
        for (int j = i + 1; j < table->size(); ++j)
            QVERIFY2(table->at(i).key != table->at(j).key, qPrintable(table->at(i).key));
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

QTEST_GUILESS_MAIN(TestFaceTables)
#include "test_facetables.moc"
