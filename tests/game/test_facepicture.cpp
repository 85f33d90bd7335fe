// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePicture.h"
#include "FaceTables.h"
#include "Smiley.h"

#include <QTest>

// Runs at whatever pixel ratio the screen has; CTest runs it at 1 and again at 2 (QT_SCALE_FACTOR).
namespace {

// Colours as read off a picture, without their alpha.
constexpr QRgb rgb(int red, int green, int blue)
{
    return QRgb(red << 16 | green << 8 | blue);
}

constexpr QRgb Black = rgb(0, 0, 0);
constexpr QRgb White = rgb(255, 255, 255);
constexpr QRgb Yellow = rgb(255, 255, 0);

// The parts a row assigns, in the draw's order; a null text is left unassigned.
struct Parts
{
    QString eyes, nose, mouth, code;
};

} // namespace

Q_DECLARE_METATYPE(Parts)

namespace {

void assign(Smiley &smiley, const Parts &parts)
{
    if (!parts.eyes.isNull())
        smiley.setEyes(parts.eyes);
    if (!parts.nose.isNull())
        smiley.setNose(parts.nose);
    if (!parts.mouth.isNull())
        smiley.setMouth(parts.mouth);
    if (!parts.code.isNull())
        smiley.setColorCode(parts.code);
}

// A picture box as Form1 lays it out, following a smiley of its own.
struct Face
{
    explicit Face(const FacePalette &palette = FacePalette::standard()) : picture(palette)
    {
        picture.resize(FacePicture::boxRect().size());
        picture.follow(smiley);
    }
    QImage grab() { return picture.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Smiley smiley;
    FacePicture picture;
};

// The colour on screen at a logical pixel, read from the middle of its device pixels.
QRgb at(const QImage &shot, int x, int y)
{
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio)) & 0xFFFFFF;
}

// The colour on screen of a pixel of the 32 x 32 pictures, each shown as a 2 x 2 block.
QRgb atPicture(const QImage &shot, int x, int y)
{
    return at(shot, 2 * x + 1, 2 * y + 1);
}

bool opaque(const QImage &picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y)) == 255;
}

QRgb colourAt(const QImage &picture, int x, int y)
{
    return picture.pixel(x, y) & 0xFFFFFF;
}

// A picture pixel where no layer covers the face colour.
QPoint faceColourPoint(const FacePicture &picture)
{
    using L = FacePicture::Layer;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!opaque(picture.picture(L::Image19), x, y) && !opaque(picture.picture(L::Image17), x, y)
                && !opaque(picture.picture(L::Image18), x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

// A picture opaque in `colour` on its columns left of `width`, transparent elsewhere.
QImage band(int width, QColor colour)
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, colour);
    return picture;
}

} // namespace

class TestFacePicture : public QObject
{
    Q_OBJECT
private slots:
    void runsAtTheRatioAsked();
    void startsAsThePlainYellowSmile();
    void composesTopMostPictureOverTheColour_data();
    void composesTopMostPictureOverTheColour();
    void stacksNoseOverEyesOverMouthOverColour();
    void faceColours_data();
    void faceColours();
    void whiteFaceMatchesTheSurround();
    void emptyCodeTurnsTheFaceYellowAgain();
    void maskHidesTheEyes();
    void textWithoutEntryLeavesTheFace_data();
    void textWithoutEntryLeavesTheFace();
    void stripRightOfTheFaceIsWhite();
    void layerTakesThePalettesOwnPicture();
};

// So that the run at ratio 2 does check the high-density picture.
void TestFacePicture::runsAtTheRatioAsked()
{
    Face face;
    QCOMPARE(face.grab().devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void TestFacePicture::startsAsThePlainYellowSmile()
{
    using L = FacePicture::Layer;
    const FacePalette &palette = FacePalette::standard();
    Face face;
    QCOMPARE(face.picture.picture(L::Image19), palette.picture("Image56"));
    QCOMPARE(face.picture.picture(L::Image17), palette.picture("Image1"));
    QCOMPARE(face.picture.picture(L::Image18), palette.picture("Image44"));
    QCOMPARE(face.picture.picture(L::Image16), palette.picture("Image56"));
    QCOMPARE(face.picture.BackColor(), OLE_COLOR(0x0000FFFF));
    const QImage shot = face.grab();
    const QPoint point = faceColourPoint(face.picture);
    QVERIFY(point.x() >= 0);
    QCOMPARE(atPicture(shot, point.x(), point.y()), Yellow);
}

void TestFacePicture::composesTopMostPictureOverTheColour_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::newRow("before any draw") << Parts{};
    for (const FaceTables::PictureEntry &entry : FaceTables::noses())
        QTest::addRow("nose \"%s\"", qPrintable(entry.key)) << Parts{":", entry.key, ")", ""};
    QTest::newRow("mask over the eyes") << Parts{":", "$", ")", ""};
    QTest::newRow("red nose over the eyes") << Parts{"O", "o", "D", "3"};
    QTest::newRow("curl under the head") << Parts{"{", "-", ")", "7"};
    QTest::newRow("frown with its dots under closed eyes") << Parts{"|", "-", "(", ""};
    QTest::newRow("white face") << Parts{":", "-", ")", "9"};
    QTest::newRow("hat and beard") << Parts{"%", "#", "X", "0"};
}

// Every pixel of the face shows the top-most opaque layer, nose over eyes over mouth, or else the
// face colour, as a sharp block of device pixels.
void TestFacePicture::composesTopMostPictureOverTheColour()
{
    using L = FacePicture::Layer;
    QFETCH(Parts, parts);
    Face face;
    assign(face.smiley, parts);
    const QImage shot = face.grab();
    const qreal ratio = shot.devicePixelRatio();
    QCOMPARE(shot.size(), (QSizeF(73, 64) * ratio).toSize());
    const QRgb colour = OleColor::toQColor(face.picture.BackColor()).rgb() & 0xFFFFFF;
    const int block = qRound(2 * ratio);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QRgb expected = colour;
            for (const L layer : {L::Image19, L::Image17, L::Image18})
                if (opaque(face.picture.picture(layer), x, y)) {
                    expected = colourAt(face.picture.picture(layer), x, y);
                    break;
                }
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    QVERIFY2((shot.pixel(x * block + dx, y * block + dy) & 0xFFFFFF) == expected,
                             qPrintable(QStringLiteral("picture pixel (%1, %2), device offset (%3, %4)")
                                            .arg(x).arg(y).arg(dx).arg(dy)));
        }
}

// Shapes that overlap where the real pictures rarely do: each layer covers fewer columns than the
// one under it, so a column shows which layer lies on top.
void TestFacePicture::stacksNoseOverEyesOverMouthOverColour()
{
    const QRgb nose = rgb(0, 0, 255), eyes = rgb(255, 0, 0), mouth = rgb(255, 0, 255);
    const FacePalette palette({{"Image56", band(8, nose)}, {"Image1", band(16, eyes)},
                               {"Image44", band(24, mouth)}, {"Image2", band(16, eyes)}});
    Face face(palette);
    face.smiley.setEyes(";");
    face.smiley.setColorCode("7");
    const QImage shot = face.grab();
    QCOMPARE(atPicture(shot, 4, 10), nose);
    QCOMPARE(atPicture(shot, 12, 10), eyes);
    QCOMPARE(atPicture(shot, 20, 10), mouth);
    QCOMPARE(atPicture(shot, 28, 10), rgb(0, 255, 0));
}

void TestFacePicture::faceColours_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1 red") << "1" << QColor(255, 0, 0);
    QTest::newRow("2 light red") << "2" << QColor(255, 128, 128);
    QTest::newRow("3 orange") << "3" << QColor(255, 128, 0);
    QTest::newRow("5 light blue") << "5" << QColor(128, 128, 255);
    QTest::newRow("6 light green") << "6" << QColor(128, 255, 128);
    QTest::newRow("8 light magenta") << "8" << QColor(255, 128, 255);
    QTest::newRow("9 white") << "9" << QColor(255, 255, 255);
    QTest::newRow("0 blue") << "0" << QColor(0, 0, 255);
}

void TestFacePicture::faceColours()
{
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    Face face;
    face.smiley.setColorCode(code);
    const QPoint point = faceColourPoint(face.picture);
    QCOMPARE(QColor(atPicture(face.grab(), point.x(), point.y())), colour);
}

// Only the outline and the marks tell a white face from its surround.
void TestFacePicture::whiteFaceMatchesTheSurround()
{
    Face face;
    face.smiley.setColorCode("9");
    const QImage shot = face.grab();
    const QPoint point = faceColourPoint(face.picture);
    QCOMPARE(atPicture(shot, point.x(), point.y()), White);
    QCOMPARE(atPicture(shot, 0, 0), White);
    QCOMPARE(atPicture(shot, 16, 9), Black);
}

void TestFacePicture::emptyCodeTurnsTheFaceYellowAgain()
{
    Face face;
    face.smiley.setColorCode("4");
    const QPoint point = faceColourPoint(face.picture);
    QCOMPARE(atPicture(face.grab(), point.x(), point.y()), rgb(128, 128, 128));
    face.smiley.setColorCode("");
    QCOMPARE(atPicture(face.grab(), point.x(), point.y()), Yellow);
}

// Under the "$" mask no pixel of the ":" dots shows; where the mask is black, the dots are gone.
void TestFacePicture::maskHidesTheEyes()
{
    const QImage dots = FacePalette::standard().picture("Image1");
    const QImage mask = FacePalette::standard().picture("Image26");
    Face face;
    face.smiley.setEyes(":");
    face.smiley.setNose("$");
    const QImage shot = face.grab();
    int underBlack = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!opaque(dots, x, y))
                continue;
            QVERIFY2(opaque(mask, x, y), qPrintable(QStringLiteral("dot at (%1, %2) shows").arg(x).arg(y)));
            QCOMPARE(atPicture(shot, x, y), colourAt(mask, x, y));
            underBlack += colourAt(mask, x, y) == Black;
        }
    QVERIFY2(underBlack > 0, "no dot lies under the black of the mask");
}

void TestFacePicture::textWithoutEntryLeavesTheFace_data()
{
    using L = FacePicture::Layer;
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("eyes x") << int(L::Image17) << ";" << "x";
    QTest::newRow("eyes in two characters") << int(L::Image17) << ";" << ":;";
    QTest::newRow("nose @") << int(L::Image19) << "o" << "@";
    QTest::newRow("nose small o with a space") << int(L::Image19) << "O" << "o ";
    QTest::newRow("mouth ?") << int(L::Image18) << "D" << "?";
    QTest::newRow("mouth empty") << int(L::Image18) << "D" << "";
    QTest::newRow("colour a") << -1 << "5" << "a";
    QTest::newRow("colour 10") << -1 << "5" << "10";
}

// A layer number picks the part whose layer it is; -1 stands for the colour code.
void TestFacePicture::textWithoutEntryLeavesTheFace()
{
    using L = FacePicture::Layer;
    QFETCH(int, layer);
    QFETCH(QString, known);
    QFETCH(QString, unknown);
    Face face;
    const auto set = [&](const QString &text) {
        switch (layer) {
        case int(L::Image17): face.smiley.setEyes(text); break;
        case int(L::Image19): face.smiley.setNose(text); break;
        case int(L::Image18): face.smiley.setMouth(text); break;
        default: face.smiley.setColorCode(text); break;
        }
    };
    set(known);
    const QImage before = face.grab();
    const OLE_COLOR colour = face.picture.BackColor();
    const QImage picture = layer >= 0 ? face.picture.picture(L(layer)) : QImage();
    set(unknown);
    QCOMPARE(face.picture.BackColor(), colour);
    if (layer >= 0)
        QCOMPARE(face.picture.picture(L(layer)).cacheKey(), picture.cacheKey());
    QCOMPARE(face.grab(), before);
}

// The filler's left margin shows in the nine pixels right of the face, whatever the face colour.
void TestFacePicture::stripRightOfTheFaceIsWhite()
{
    Face face;
    assign(face.smiley, Parts{"%", "!", "D", "1"});
    const QImage shot = face.grab();
    const qreal ratio = shot.devicePixelRatio();
    QCOMPARE(shot.width(), qRound(73 * ratio));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = qRound(64 * ratio); x < shot.width(); ++x)
            QVERIFY2((shot.pixel(x, y) & 0xFFFFFF) == White,
                     qPrintable(QStringLiteral("device pixel (%1, %2)").arg(x).arg(y)));
}

void TestFacePicture::layerTakesThePalettesOwnPicture()
{
    Face face;
    face.smiley.setEyes(";");
    face.smiley.setMouth("p");
    QCOMPARE(face.picture.picture(FacePicture::Layer::Image17).cacheKey(),
             FacePalette::standard().picture("Image2").cacheKey());
    QCOMPARE(face.picture.picture(FacePicture::Layer::Image18).cacheKey(),
             FacePalette::standard().picture("Image79").cacheKey());
}

QTEST_MAIN(TestFacePicture)
#include "test_facepicture.moc"
