// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePalette.h"
#include "FacePicture.h"
#include "FaceTables.h"
#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"

#include <QFile>

#include <QTest>

// The main window's share of the face: its picture follows the drawn smiley, and the window
// carries the game's icon.
class TestFaceWiring : public QObject
{
    Q_OBJECT
private slots:
    void pictureFollowsTheDraws();
    void windowCarriesTheIcon();
    void startingPicturesAreTheirFiles_data();
    void startingPicturesAreTheirFiles();
    void everyPartIsCarriedAsItsFile();
};

void TestFaceWiring::pictureFollowsTheDraws()
{
    using L = FacePicture::Layer;
    MessageRecorder messages;
    ScriptedRandom random;
    Form1 form(messages, random);
    const FacePalette &palette = FacePalette::standard();
    // "8$p5": sunglasses under the mask, the small tongue, light blue.
    for (const auto &[k, n] : {std::pair{5, Module1::EyesCases}, {13, Module1::NoseCases},
                               {9, Module1::MouthCases}, {6, Module1::ColorCodeCases}})
        random.values.push_back(ScriptedRandom::forCase(k, n));
    form.module().DrawSmiley();
    QCOMPARE(form.smiley().Answer(), QStringLiteral("8$p5"));
    QCOMPARE(form.picture()->picture(L::Image17).cacheKey(), palette.picture("Image4").cacheKey());
    QCOMPARE(form.picture()->picture(L::Image19).cacheKey(), palette.picture("Image26").cacheKey());
    QCOMPARE(form.picture()->picture(L::Image18).cacheKey(), palette.picture("Image79").cacheKey());
    QCOMPARE(form.picture()->BackColor(), OLE_COLOR(0x00FF8080));
}

void TestFaceWiring::windowCarriesTheIcon()
{
    MessageRecorder messages;
    ScriptedRandom random;
    Form1 form(messages, random);
    const QImage icon(QStringLiteral(":/art/icon.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    const QIcon shown = form.windowIcon();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
}

// The face's first pictures are shown from the bare pixels carried beside their files: pixel for
// pixel what the files hold, transparency included.
void TestFaceWiring::startingPicturesAreTheirFiles_data()
{
    using L = FacePicture::Layer;
    QTest::addColumn<FacePicture::Layer>("layer");
    QTest::addColumn<QString>("name");
    QTest::newRow("head") << L::Image19 << FaceTables::startingHead();
    QTest::newRow("edge filler") << L::Image16 << FaceTables::startingHead();
    QTest::newRow("eyes") << L::Image17 << FaceTables::startingEyes();
    QTest::newRow("mouth") << L::Image18 << FaceTables::startingMouth();
}

void TestFaceWiring::startingPicturesAreTheirFiles()
{
    QFETCH(FacePicture::Layer, layer);
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(QStringLiteral(":/art/%1.rgba").arg(name)), "not carried as bare pixels");
    MessageRecorder messages;
    ScriptedRandom random;
    Form1 form(messages, random);
    const QImage file(QStringLiteral(":/art/%1.ico").arg(name));
    QCOMPARE(file.size(), QSize(32, 32));
    QCOMPARE(form.picture()->picture(layer).convertToFormat(QImage::Format_ARGB32),
             file.convertToFormat(QImage::Format_ARGB32));
}

// The guide composes a face of every part at once: every part is carried as bare pixels too, and
// they are the file's pixels.
void TestFaceWiring::everyPartIsCarriedAsItsFile()
{
    const QStringList names = FaceTables::pictureNames();
    QVERIFY(names.size() > 40);
    for (const QString &name : names) {
        QVERIFY2(QFile::exists(QStringLiteral(":/art/%1.rgba").arg(name)), qPrintable(name));
        const QImage file(QStringLiteral(":/art/%1.ico").arg(name));
        QCOMPARE(file.size(), QSize(32, 32));
        QCOMPARE(FacePalette::standard().picture(name).convertToFormat(QImage::Format_ARGB32),
                 file.convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(TestFaceWiring)
#include "test_facewiring.moc"
