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

#include <optional>

#include <QAccessible>
#include <QApplication>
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

// The one face of the page named for that part and character.
std::optional<GuideSheet::Piece> faceNamed(const FaceGuide &guide, Part part, const QString &character)
{
    const QString prefix = GuideEntries::partName(part) + QLatin1Char(' ') + character + QLatin1Char(' ');
    std::optional<GuideSheet::Piece> found;
    for (const GuideSheet::Piece &piece : guide.sheet()->pieces())
        if (piece.picture && piece.name.startsWith(prefix)) {
            if (found)
                return std::nullopt;
            found = piece;
        }
    return found;
}

// The page as a screen reader finds it, child by child.
QList<QAccessibleInterface *> readerChildren(const FaceGuide &guide)
{
    QList<QAccessibleInterface *> children;
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(guide.sheet());
    for (int i = 0; page && i < page->childCount(); ++i)
        children << page->child(i);
    return children;
}

// What the page shows at a piece's place.
QImage shownAt(const FaceGuide &guide, const QRect &rect)
{
    return guide.sheet()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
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
    void everyTextIsReadOut();
    void readAsAWindow();
    void scrollBarAsTheStyleDrawsIt();
    void everyTextHasTheRoomItNeeds();
    void laysItselfOutForTheRoom_data();
    void laysItselfOutForTheRoom();
    void composesOnlyTheFacesShown_data();
    void composesOnlyTheFacesShown();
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
        QVERIFY2(faceNamed(guide, part, shownCharacter(value)), qPrintable(value));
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
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    const std::optional<GuideSheet::Piece> picture = faceNamed(guide, part, shownCharacter(value));
    QVERIFY(picture);
    const QImage shown = shownAt(guide, picture->rect);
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
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QList<GuideSheet::Piece> pictures;
    for (const GuideSheet::Piece &piece : guide.sheet()->pieces())
        if (piece.picture)
            pictures << piece;
    QCOMPARE(pictures.size(), 15 + 8 + 12 + 11 + 2 * GuideTraps::traps().size());
    for (const GuideSheet::Piece &piece : pictures) {
        const PixelPicture *picture = piece.picture;
        QCOMPARE(piece.rect.size(), picture->size());
        const QImage shown = shownAt(guide, piece.rect);
        const qreal ratio = shown.devicePixelRatio();
        const int scale = picture->deviceScale(ratio);
        const qreal room = picture->size().width() / 32.0 * ratio;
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

// A screen reader finds each face as a picture of the page, by its name, where it is shown, and
// reads what to type after it.
void TestFaceGuide::picturesAreNamedForScreenReaders()
{
    QFETCH(Part, part);
    QFETCH(QString, character);
    QFETCH(QString, name);
    FaceGuide guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    const std::optional<GuideSheet::Piece> picture = faceNamed(guide, part, character);
    QVERIFY(picture);
    const QList<QAccessibleInterface *> children = readerChildren(guide);
    const QString prefix = GuideEntries::partName(part) + QLatin1Char(' ') + character + QLatin1Char(' ');
    int found = -1;
    for (int i = 0; i < children.size(); ++i)
        if (children[i]->role() == QAccessible::Graphic
            && children[i]->text(QAccessible::Name).startsWith(prefix))
            found = i;
    QVERIFY(found >= 0);
    QAccessibleInterface *accessible = children[found];
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->parent(), QAccessible::queryAccessibleInterface(guide.sheet()));
    QCOMPARE(accessible->rect(),
             QRect(guide.sheet()->mapToGlobal(picture->rect.topLeft()), picture->rect.size()));
    QVERIFY(found + 1 < children.size());
    QCOMPARE(children[found + 1]->role(), QAccessible::StaticText);
    QCOMPARE(children[found + 1]->text(QAccessible::Name), character);
}

// Every text the page paints is read out too, in the order it is shown, and the faces in between.
void TestFaceGuide::everyTextIsReadOut()
{
    FaceGuide guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    const QList<QAccessibleInterface *> children = readerChildren(guide);
    const QVector<GuideSheet::Piece> pieces = guide.sheet()->pieces();
    QCOMPARE(children.size(), pieces.size());
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(guide.sheet());
    for (int i = 0; i < pieces.size(); ++i) {
        QCOMPARE(children[i]->role(), pieces[i].picture ? QAccessible::Graphic : QAccessible::StaticText);
        QVERIFY(!children[i]->text(QAccessible::Name).isEmpty());
        if (pieces[i].text)
            QCOMPARE(children[i]->text(QAccessible::Name), pieces[i].text->text());
        QCOMPARE(page->indexOfChild(children[i]), i);
    }
    QCOMPARE(children.first()->text(QAccessible::Name).left(16), QStringLiteral("Un visage se lit"));
    // A reader pointing at the first face, which the window shows, finds that face.
    QAccessibleInterface *face = children[3 + 1];
    QCOMPARE(face->role(), QAccessible::Graphic);
    QVERIFY(!face->state().offscreen);
    const QPoint middle = face->rect().center();
    QCOMPARE(page->childAt(middle.x(), middle.y()), face);
    // Scrolled out of the window, the last face is still there, off the screen.
    QVERIFY(children.last()->role() == QAccessible::StaticText);
    QCOMPARE(children.last()->state().offscreen,
             guide.sheet()->height() > guide.scrollArea()->viewport()->height());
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

// The guide keeps its bar's look once painted; what it shows is what the application's style paints,
// scrolled to the top and to the end, the second time from what was kept.
void TestFaceGuide::scrollBarAsTheStyleDrawsIt()
{
    FaceGuide guide;
    guide.fitTo(QSize(600, 400));
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QScrollBar *bar = guide.scrollArea()->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QStyle *kept = bar->style();
    QVERIFY(kept != QApplication::style());
    for (const int value : {bar->minimum(), bar->maximum(), bar->minimum()}) {
        bar->setValue(value);
        const QImage shown = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        const QImage painted = bar->grab().toImage();
        bar->setStyle(kept);
        QCOMPARE(shown, painted);
    }
}

// Every text of the guide, as it is shown, is as tall as its lines need and as wide as its longest
// word: none is cut, the longest description included.
void TestFaceGuide::everyTextHasTheRoomItNeeds()
{
    FaceGuide guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QList<GuideSheet::Piece> texts;
    for (const GuideSheet::Piece &piece : guide.sheet()->pieces())
        if (piece.text)
            texts << piece;
    // Three paragraphs and five headings, and the cells' texts.
    QCOMPARE(texts.size(), 3 + 5 + 46 * 2 + GuideTraps::traps().size() * 3);
    for (const GuideSheet::Piece &piece : texts) {
        const GuideText *text = piece.text;
        const QString shown = text->text().left(30);
        QVERIFY2(piece.rect.height() >= text->heightForWidth(piece.rect.width()),
                 qPrintable(QStringLiteral("%1: %2 high, needs %3").arg(shown)
                                .arg(piece.rect.height()).arg(text->heightForWidth(piece.rect.width()))));
        for (const QString &word : text->text().split(QLatin1Char(' ')))
            QVERIFY2(QFontMetrics(text->font()).horizontalAdvance(word) <= piece.rect.width(),
                     qPrintable(word));
        const QRect within = piece.cell.isNull() ? guide.sheet()->rect() : piece.cell;
        QVERIFY2(within.contains(piece.rect), qPrintable(shown));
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

    const QVector<const GuideCell *> cells = sheet->cells();
    const QVector<QRect> places = sheet->cellRects();
    QCOMPARE(cells.size(), 15 + 8 + 12 + 11 + GuideTraps::traps().size());
    QCOMPARE(places.size(), cells.size());
    const QVector<GuideSheet::Piece> pieces = sheet->pieces();
    for (int c = 0; c < cells.size(); ++c) {
        const QRect place = places[c];
        QVERIFY(sheet->rect().contains(place));
        QVERIFY(place.height() >= cells[c]->heightForWidth(place.width()));
        for (const QRect &other : places)
            QVERIFY(other == place || !other.intersects(place));
        QList<QRect> parts;
        for (const GuideSheet::Piece &piece : pieces)
            if (piece.cell == place)
                parts << piece.rect;
        QCOMPARE(parts.size(), cells[c]->faces().size() * 2 + 1);
        for (const QRect &part : parts) {
            QVERIFY(place.contains(part));
            for (const QRect &next : parts)
                QVERIFY(&next == &part || !next.intersects(part));
        }
    }
}

void TestFaceGuide::composesOnlyTheFacesShown_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::newRow("painted") << false;
    QTest::newRow("made ahead of the paint") << true;
}

// A face is composed once its cell comes into view, painted or made ahead of the paint, and not
// before: a guide opened at the top holds the faces at the top only, until it is scrolled.
void TestFaceGuide::composesOnlyTheFacesShown()
{
    QFETCH(bool, prepared);
    FaceGuide guide;
    guide.fitTo(QSize(600, 500));
    GuideSheet *sheet = guide.sheet();
    // Shown, but not yet painted.
    guide.setAttribute(Qt::WA_DontShowOnScreen);
    guide.show();
    const QRect top = sheet->visibleRegion().boundingRect();
    QVERIFY(!top.isEmpty());
    if (prepared)
        sheet->prepare(sheet->visibleRegion());
    else
        sheet->grab(top);
    // How many faces are made, or -1 where one is made out of the part shown or not made in it.
    const auto made = [sheet](const QRect &shown) {
        int faces = 0;
        for (const GuideSheet::Piece &piece : sheet->pieces())
            if (piece.picture) {
                if (piece.picture->isMade() != piece.cell.intersects(shown))
                    return -1;
                faces += piece.picture->isMade();
            }
        return faces;
    };
    const int atTop = made(top);
    QVERIFY(atTop > 0);
    QVERIFY(atTop < 46 + 2 * GuideTraps::traps().size());
    // Made ahead, they are not made again: the paint finds them there.
    if (prepared) {
        sheet->grab(top);
        QCOMPARE(made(top), atTop);
    }
    QScrollBar *bar = guide.scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QRect bottom = sheet->visibleRegion().boundingRect();
    QVERIFY(!bottom.intersects(top));
    sheet->grab(bottom);
    for (const GuideSheet::Piece &piece : sheet->pieces())
        if (piece.picture)
            QCOMPARE(piece.picture->isMade(),
                     piece.cell.intersects(top) || piece.cell.intersects(bottom));
}

QTEST_MAIN(TestFaceGuide)
#include "test_faceguide.moc"
