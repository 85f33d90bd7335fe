// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <QtTest>

#include <algorithm>

// Every picture source under art/ is embedded under :/art/<name>.<ext>, nothing else is but bare
// copies of some of them, stored as they are, and Qt reads each one back at the size its source
// gives.
class TestArtResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySourceIsEmbeddedAndReadable_data();
    void everySourceIsEmbeddedAndReadable();
    void nothingIsEmbeddedWithoutASource();

private:
    QList<ArtPicture> m_sources;
};

void TestArtResources::initTestCase()
{
    QDirIterator it(QStringLiteral(ART_DIR), {"*.art"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ArtError error;
        const auto picture =
            ArtParser::parse(file.readAll().toStdString(), path.toStdString(), &error);
        QVERIFY2(picture, error.toString().c_str());
        m_sources.append(*picture);
    }
    QVERIFY(!m_sources.isEmpty());
}

void TestArtResources::everySourceIsEmbeddedAndReadable_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    for (const ArtPicture &picture : m_sources) {
        const QString resource = ":/art/" + QString::fromStdString(picture.fileName());
        QTest::newRow(qPrintable(resource))
            << resource << QSize(picture.width, picture.height)
            << std::any_of(picture.pixels.begin(), picture.pixels.end(),
                           [&](std::uint8_t i) { return picture.legend[i].transparent; });
    }
}

void TestArtResources::everySourceIsEmbeddedAndReadable()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QVERIFY2(QFile::exists(resource), "not embedded; re-run cmake");
    QImageReader reader(resource);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (transparent) {
        QVERIFY(image.hasAlphaChannel());
    }
}

void TestArtResources::nothingIsEmbeddedWithoutASource()
{
    QSet<QString> expected;
    // A picture may also be carried as bare pixels, four bytes each, under <name>.rgba.
    QHash<QString, qint64> bareSizes;
    for (const ArtPicture &picture : m_sources) {
        expected.insert(QString::fromStdString(picture.fileName()));
        bareSizes.insert(QString::fromStdString(picture.name) + ".rgba",
                         qint64(picture.width) * picture.height * 4);
    }
    QDirIterator it(":/art", QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (bareSizes.contains(name)) {
            QFile bare(path);
            QVERIFY(bare.open(QIODevice::ReadOnly));
            QCOMPARE(bare.readAll().size(), bareSizes.value(name));
            // Read where they lie: no decompression on the way to the screen.
            QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
            continue;
        }
        QVERIFY2(expected.contains(name), qPrintable(name));
    }
}

QTEST_MAIN(TestArtResources)
#include "test_artresources.moc"
