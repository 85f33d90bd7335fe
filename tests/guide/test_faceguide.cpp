// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawTables.h"
#include "FaceGuide.h"
#include "FacePicture.h"
#include "GuideCell.h"
#include "GuideEntries.h"
#include "GuideSheet.h"
#include "GuideText.h"
#include "GuideTraps.h"
#include "PixelPicture.h"
#include "Smiley.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

// CTest runs this on a 1366 x 768 screen at a pixel ratio of 1, and again at 2; the pictures are
// compared at whatever ratio the screen has.
using GuideEntries::Part;

Q_DECLARE_METATYPE(Part)

namespace {

// What the draws can yield, part by part, in the order of their cases.
const QStringList DrawnEyes = DrawTables::values(DrawTables::Eyes);
const QStringList DrawnNoses = DrawTables::values(DrawTables::Noses);
const QStringList DrawnMouths = DrawTables::values(DrawTables::Mouths);
const QStringList DrawnColors = DrawTables::values(DrawTables::Colours);

// The game's own face picture, laid out as in the main window, given one part through a smiley,
// as a draw gives it.
QImage gameFace(Part part, const QString &value)
{
    Smiley smiley;
    FacePicture face;
    face.resize(FacePicture::boxRect().size());
    face.follow(smiley);
    switch (part) {
    case Part::Eyes: smiley.setEyes(value); break;
    case Part::Nose: smiley.setNose(value); break;
    case Part::Mouth: smiley.setMouth(value); break;
    case Part::Color: smiley.setColorCode(value); break;
    }
    const QImage shot = face.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The face proper: the left 64 x 64 logical pixels, without the white strip beside it.
    const int side = qRound(64 * shot.devicePixelRatio());
    return shot.copy(0, 0, side, side);
}

QString shownCharacter(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("rien") : value;
}

PixelPicture *pictureNamed(const FaceGuide &guide, Part part, const QString &character)
{
    const QString prefix = GuideEntries::partName(part) + QLatin1Char(' ') + character + QLatin1Char(' ');
    PixelPicture *found = nullptr;
    for (PixelPicture *picture : guide.findChildren<PixelPicture *>())
        if (picture->accessibleName().startsWith(prefix)) {
            if (found)
                return nullptr;
            found = picture;
        }
    return found;
}

void addPartRows(Part part, const char *partTag, const QStringList &values)
{
    for (const QString &value : values)
        QTest::addRow("%s %s", partTag, qPrintable(shownCharacter(value))) << part << value;
}

} // namespace

class TestFaceGuide : public QObject
{
    Q_OBJECT
private slots:
    void listsEveryValueOfEachDraw_data();
    void listsEveryValueOfEachDraw();
    void showsTheGamesFace_data();
    void showsTheGamesFace();
    void picturesAreSharpBlocks();
    void picturesAreNamedForScreenReaders_data();
    void picturesAreNamedForScreenReaders();
    void readAsAWindow();
    void everyTextHasTheRoomItNeeds();
    void laysItselfOutForTheRoom_data();
    void laysItselfOutForTheRoom();
};

void TestFaceGuide::listsEveryValueOfEachDraw_data()
{
    QTest::addColumn<Part>("part");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("15 eyes") << Part::Eyes << DrawnEyes;
    QTest::newRow("8 noses") << Part::Nose << DrawnNoses;
    QTest::newRow("12 mouths") << Part::Mouth << DrawnMouths;
    QTest::newRow("11 colours") << Part::Color << DrawnColors;
}

void TestFaceGuide::listsEveryValueOfEachDraw()
{
    QFETCH(Part, part);
    QFETCH(QStringList, values);
    const QVector<GuideEntry> entries = GuideEntries::entries(part);
    QStringList characters;
    for (const GuideEntry &entry : entries) {
        characters << entry.character;
        QVERIFY2(!entry.description.isEmpty(), qPrintable(entry.character));
    }
    QStringList expected;
    for (const QString &value : values)
        expected << shownCharacter(value);
    QCOMPARE(characters, expected);

    FaceGuide guide;
    for (const QString &value : values)
        QVERIFY2(pictureNamed(guide, part, shownCharacter(value)), qPrintable(value));
}

void TestFaceGuide::showsTheGamesFace_data()
{
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("value");
    addPartRows(Part::Eyes, "eyes", DrawnEyes);
    addPartRows(Part::Nose, "nose", DrawnNoses);
    addPartRows(Part::Mouth, "mouth", DrawnMouths);
    addPartRows(Part::Color, "colour", DrawnColors);
}

// Each face of the guide is, pixel for pixel, the one the game shows for that part; the colour
// faces are the same picture at half the size.
void TestFaceGuide::showsTheGamesFace()
{
    QFETCH(Part, part);
    QFETCH(QString, value);
    FaceGuide guide;
    PixelPicture *picture = pictureNamed(guide, part, shownCharacter(value));
    QVERIFY(picture);
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face = gameFace(part, value);
    QCOMPARE(shown, face.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The starting face itself shows up only for the parts it already has.
    const bool starting = (part == Part::Eyes && value == ":") || (part == Part::Nose && value == "-")
        || (part == Part::Mouth && value == ")") || (part == Part::Color && value.isEmpty());
    QCOMPARE(face == gameFace(Part::Color, QString()), starting);
}

// Every picture pixel is a square of whole screen pixels, at the ratio of the screen: as many of
// them as the picture's logical size allows, the picture centred where that leaves a margin.
void TestFaceGuide::picturesAreSharpBlocks()
{
    FaceGuide guide;
    const QList<PixelPicture *> pictures = guide.findChildren<PixelPicture *>();
    QCOMPARE(pictures.size(), 15 + 8 + 12 + 11 + 2 * GuideTraps::traps().size());
    for (PixelPicture *picture : pictures) {
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        const int scale = picture->deviceScale(ratio);
        const qreal room = picture->width() / 32.0 * ratio;
        QVERIFY2(scale <= room + 1e-6 && scale + 1 > room, qPrintable(QString::number(scale)));
        QImage expected = picture->picture().convertToFormat(QImage::Format_RGB32).scaled(
            picture->picture().size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QPoint margin((shown.width() - expected.width()) / 2,
                            (shown.height() - expected.height()) / 2);
        QImage placed = shown.copy(QRect(margin, expected.size()));
        placed.setDevicePixelRatio(1);
        QCOMPARE(placed, expected);
    }
}

void TestFaceGuide::picturesAreNamedForScreenReaders_data()
{
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("name");
    QTest::newRow("eyes :") << Part::Eyes << ":" << "yeux : deux points ronds";
    QTest::newRow("eyes %") << Part::Eyes << "%"
                            << "yeux % un point sous un sourcil, et un bandeau noir sur l’autre œil";
    QTest::newRow("nose $") << Part::Nose << "$"
                            << "nez $ un masque noir à oreilles pointues et fentes blanches, qui cache les yeux";
    QTest::newRow("mouth \\") << Part::Mouth << "\\" << "bouche \\ un long trait qui monte de gauche à droite";
    QTest::newRow("mouth X") << Part::Mouth << "X" << "bouche X une grande croix";
    QTest::newRow("colour 0") << Part::Color << "0" << "couleur 0 bleu";
    QTest::newRow("colour none") << Part::Color << "rien" << "couleur rien jaune";
}

void TestFaceGuide::picturesAreNamedForScreenReaders()
{
    QFETCH(Part, part);
    QFETCH(QString, character);
    QFETCH(QString, name);
    FaceGuide guide;
    guide.show();
    PixelPicture *picture = pictureNamed(guide, part, character);
    QVERIFY(picture);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestFaceGuide::readAsAWindow()
{
    FaceGuide guide;
    guide.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&guide);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Comment jouer"));
}

// Every text of the guide, as it is shown, is as tall as its lines need and as wide as its longest
// word: none is cut, the longest description included.
void TestFaceGuide::everyTextHasTheRoomItNeeds()
{
    FaceGuide guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    const QList<GuideText *> texts = guide.findChildren<GuideText *>();
    // Three paragraphs and five headings, and the cells' texts.
    QCOMPARE(texts.size(), 3 + 5 + 46 * 2 + GuideTraps::traps().size() * 3);
    for (const GuideText *text : texts) {
        const QString shown = text->text().left(30);
        QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(QStringLiteral("%1: %2 high, needs %3").arg(shown)
                                .arg(text->height()).arg(text->heightForWidth(text->width()))));
        for (const QString &word : text->text().split(QLatin1Char(' ')))
            QVERIFY2(text->fontMetrics().horizontalAdvance(word) <= text->width(), qPrintable(word));
        QVERIFY2(text->parentWidget()->rect().contains(text->geometry()), qPrintable(shown));
    }
}

void TestFaceGuide::laysItselfOutForTheRoom_data()
{
    QTest::addColumn<QSize>("room");
    // The room beside the game window, in logical pixels, on the screens players have: at 100 %,
    // 150 % and 200 %, with a verdict box beside the game window or not.
    QTest::newRow("1920 x 1080, 100 %") << QSize(880, 1040);
    QTest::newRow("1366 x 768, 100 %") << QSize(600, 728);
    QTest::newRow("1280 x 1024 at 150 %") << QSize(290, 640);
    QTest::newRow("1366 x 768 at 200 %") << QSize(262, 344);
    QTest::newRow("1024 x 768 at 200 %") << QSize(176, 344);
    QTest::newRow("a wide screen") << QSize(2400, 1400);
}

// Within the room, scrolled down only: nothing sticks out at the sides, cells do not overlap,
// and the bar reaches the end of the page.
void TestFaceGuide::laysItselfOutForTheRoom()
{
    QFETCH(QSize, room);
    FaceGuide guide;
    guide.fitTo(room);
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QVERIFY2(guide.width() <= room.width() && guide.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(guide.width()).arg(guide.height())));
    QScrollArea *scroll = guide.scrollArea();
    GuideSheet *sheet = guide.sheet();
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(sheet->width(), scroll->viewport()->width());
    QCOMPARE(sheet->height(), sheet->heightForWidth(sheet->width()));
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             std::max(0, sheet->height() - scroll->viewport()->height()));
    // Scrolled only where the room is too short for the whole page.
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), sheet->height() > guide.height());

    const QList<GuideCell *> cells = sheet->findChildren<GuideCell *>();
    QCOMPARE(cells.size(), 15 + 8 + 12 + 11 + GuideTraps::traps().size());
    for (const GuideCell *cell : cells) {
        QVERIFY(sheet->rect().contains(cell->geometry()));
        QVERIFY(cell->height() >= cell->heightForWidth(cell->width()));
        for (const GuideCell *other : cells)
            QVERIFY(other == cell || !other->geometry().intersects(cell->geometry()));
        const QList<QWidget *> parts = cell->findChildren<QWidget *>();
        for (const QWidget *part : parts) {
            QVERIFY(cell->rect().contains(part->geometry()));
            for (const QWidget *next : parts)
                QVERIFY(next == part || !next->geometry().intersects(part->geometry()));
        }
    }
}

QTEST_MAIN(TestFaceGuide)
#include "test_faceguide.moc"
