// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlHostDoubles.h"
#include "Label.h"
#include "ProcessThreads.h"
#include "xpgroupbox.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// qRgb gives an opaque value, so it compares directly with the pixels of the RGB32 images that
// grabbed returns.
const QRgb LineColour = qRgb(208, 208, 191);

// A group box whose caption label stands at a height the test chooses.
void setLabelHeight(xpgroupbox &box, int height)
{
    // Autosizing goes off first, or the label could take its caption's own size again and lose the
    // height set here. The tests call this before they resize the box, so the frame drawn by that
    // resize already uses the height.
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    lbl->setAutoSize(false);
    lbl->resize(lbl->width(), height);
}

// A group box on a shown window, so that its resizes take effect at once as they do on screen.
struct Host
{
    // The box is made before the window is shown, since a child added to a window already on
    // screen stays hidden until it is shown itself. Qt also holds back the resize events of hidden
    // widgets, and the tests count the drawing those events cause.
    Host()
    {
        window.resize(240, 200);
        box = new xpgroupbox(&window);
        window.show();
        // A QVERIFY here would just leave the constructor and let the test run on with an
        // unexposed window, so a failure ends the process instead.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the test window was never exposed");
    }
    // The window is the parent of the box and deletes it, so box is a plain pointer that must not
    // be deleted by a test.
    QWidget window;
    xpgroupbox *box = nullptr;
};

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the slots in the order they are declared here, whatever the order of the
// definitions below. That order is what keeps the thread count ahead of the other tests. Each test
// builds its own box, so the rest do not depend on one another.
class TestXpGroupBox : public QObject
{
    Q_OBJECT
private slots:
    // First, before anything else in the process has painted and started Qt's painting threads.
    void paintStartsNoPaintingThreads_data();
    void paintStartsNoPaintingThreads();
    void framePictureIsItsFile();
    void workedExample();
    void topLineFollowsTheLabel_data();
    void topLineFollowsTheLabel();
    void smallFramesDrawOnlyPiecesWithASize_data();
    void smallFramesDrawOnlyPiecesWithASize();
    void frameOnScreen();
    void captionGapFollowsTheCaption();
    void enabledChangesOnlyTheCaptionColour();
    void captionWriteRedrawsTheFrame();
    void fontWriteMovesTheTopLine();
    void backColorClearsTheSurface();
    void storeKeysInOrder();
    void storeDefaults();
    void storeRoundTripWithLowerCaseKeys();
    void newInstance();
    void mouseAndClickEvents();
};

void TestXpGroupBox::paintStartsNoPaintingThreads_data()
{
    QTest::addColumn<QSize>("size");
    // The main window's frame, and one of a screen high.
    QTest::newRow("105 x 153") << QSize(105, 153);
    QTest::newRow("105 x 1000") << QSize(105, 1000);
}

void TestXpGroupBox::paintStartsNoPaintingThreads()
{
    QFETCH(QSize, size);
    // The count is taken before the Host exists, so a thread started while the window is built,
    // shown or first painted fails the test as well.
    const int before = processThreads();
    Host host;
    // A child is painted just where it lies inside its window, so the window grows first: a box of
    // 105 x 1000 asks for a window of 125 x 1020.
    host.window.resize(size + QSize(20, 20));
    host.box->resize(size);
    // repaint paints before it returns, where update would wait for the event loop and let the
    // count below run too early.
    host.box->repaint();
    QCOMPARE(processThreads(), before);
}

void TestXpGroupBox::workedExample()
{
    Host host;
    xpgroupbox &box = *host.box;
    setLabelHeight(box, 13);
    // The log starts after the label has its height, so it holds the drawing of the resize alone.
    // The resize does change the size, as a new box is 199 x 89.
    DrawLog log(box.surface());
    box.resize(105, 153);
    // The corners come first, clockwise from the top left, then the top, right, bottom and left
    // lines. With a label of 13 the top line is at 13 / 2 = 6. The right corners start at 105 - 3
    // = 102 and the bottom ones at 153 - 3 = 150. Lines across are 105 - 6 = 99 long, and the
    // sides run from 6 + 3 = 9 for 153 - 6 - 6 = 141 pixels.
    const QList<QRect> dests = {{0, 6, 3, 3},   {102, 6, 3, 3}, {102, 150, 3, 3}, {0, 150, 3, 3},
                                {3, 6, 99, 1},  {104, 9, 1, 141}, {3, 152, 99, 1}, {0, 9, 1, 141}};
    // The same eight pieces in the 22 x 20 picture: 3 x 3 corners, lines across 22 - 6 = 16 long
    // and sides 20 - 6 = 14 long, each one pixel thick and stretched lengthwise.
    const QList<QRect> sources = {{0, 0, 3, 3},  {19, 0, 3, 3}, {19, 17, 3, 3}, {0, 17, 3, 3},
                                  {3, 0, 16, 1}, {21, 3, 1, 14}, {3, 19, 16, 1}, {0, 3, 1, 14}};
    QCOMPARE(log.dests, dests);
    QCOMPARE(log.sources, sources);
}

void TestXpGroupBox::topLineFollowsTheLabel_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("E");
    // T is half the label's height rounded down, so 12 and 13 both give 6 and 14 gives 7. E is
    // what is left for the sides between the corners: 153 - T - 6, which is 141 or 140.
    QTest::newRow("12 pixels") << 12 << 6 << 141;
    QTest::newRow("13 pixels") << 13 << 6 << 141;
    QTest::newRow("14 pixels") << 14 << 7 << 140;
}

void TestXpGroupBox::topLineFollowsTheLabel()
{
    QFETCH(int, label);
    QFETCH(int, T);
    QFETCH(int, E);
    Host host;
    xpgroupbox &box = *host.box;
    setLabelHeight(box, label);
    DrawLog log(box.surface());
    box.resize(105, 153);
    // The count is checked first because a failure leaves the test here, before the at calls below
    // could read past the end of the list.
    QCOMPARE(log.dests.size(), 8);
    QCOMPARE(log.dests.at(0).top(), T);
    QCOMPARE(log.dests.at(4).top(), T);
    QCOMPARE(log.dests.at(5), QRect(104, T + 3, 1, E));
    QCOMPARE(log.dests.at(7), QRect(0, T + 3, 1, E));
    // The line stops short of the bottom corners, exactly.
    QCOMPARE(log.dests.at(5).bottom() + 1, log.dests.at(2).top());
}

void TestXpGroupBox::smallFramesDrawOnlyPiecesWithASize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pieces");
    QTest::newRow("105 x 153") << QSize(105, 153) << 8;
    // A piece is left out once its length falls to zero or less. A width of 6 leaves 6 - 6 = 0 for
    // the top and bottom lines, and a height of 12 leaves 12 - 6 - 6 = 0 for the sides. The four
    // corners are drawn at every size here, even 0 x 0.
    QTest::newRow("6 wide: no top or bottom line") << QSize(6, 153) << 6;
    QTest::newRow("T + 6 high: no sides") << QSize(105, 12) << 6;
    QTest::newRow("4 x 4: corners") << QSize(4, 4) << 4;
    QTest::newRow("0 x 0") << QSize(0, 0) << 4;
}

void TestXpGroupBox::smallFramesDrawOnlyPiecesWithASize()
{
    QFETCH(QSize, size);
    QFETCH(int, pieces);
    Host host;
    xpgroupbox &box = *host.box;
    box.setCaption(QStringLiteral("Smiley"));
    // This follows setCaption because a new caption sizes the label again, which would undo the
    // height of 13.
    setLabelHeight(box, 13);
    DrawLog log(box.surface());
    box.resize(size);
    QCOMPARE(log.dests.size(), pieces);
    for (const QRect &dest : log.dests)
        QVERIFY(dest.width() > 0 && dest.height() > 0);
    if (!size.isEmpty())
        QVERIFY(!box.grab().isNull());
}

// The outline of a grabbed frame: corners as drawn, edges one pixel of line colour.
void TestXpGroupBox::frameOnScreen()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.setBackColor(0x00FFFFFF);
    // A caption would open a gap in the top line from x = 15, and the loop below expects that line
    // unbroken from x = 3 to 101.
    box.setCaption(QString());
    setLabelHeight(box, 13);
    box.resize(105, 153);
    const QImage image = grabbed(box);
    // ARGB32 keeps the transparency of the picture, which decides below whether a corner pixel
    // shows the picture or the background. A GIF pixel is either opaque or clear, so no blending
    // has to be worked out.
    const QImage frame = QImage(QStringLiteral(":/art/frame.gif")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!frame.isNull());
    // Corner squares: the picture's pixels where it has them, the background where it is clear.
    const QPoint corners[][2] = {{{0, 6}, {0, 0}}, {{102, 6}, {19, 0}},
                                 {{102, 150}, {19, 17}}, {{0, 150}, {0, 17}}};
    for (const auto &corner : corners)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const QRgb source = frame.pixel(corner[1] + QPoint(x, y));
                const QRgb expected = qAlpha(source) ? source : qRgb(255, 255, 255);
                QCOMPARE(QColor(image.pixel(corner[0] + QPoint(x, y))), QColor(expected));
            }
    // Row 6 is the top line and row 152 the last row of the box. Rows 5 and 7 must be background,
    // which proves the line is one pixel thick.
    for (int x = 3; x < 102; ++x) {
        QCOMPARE(image.pixel(x, 6), LineColour);
        QCOMPARE(image.pixel(x, 152), LineColour);
        QCOMPARE(image.pixel(x, 5), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, 7), qRgb(255, 255, 255));
    }
    for (int y = 9; y < 150; ++y) {
        QCOMPARE(image.pixel(0, y), LineColour);
        QCOMPARE(image.pixel(104, y), LineColour);
        QCOMPARE(image.pixel(1, y), qRgb(255, 255, 255));
    }
}

void TestXpGroupBox::captionGapFollowsTheCaption()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.setBackColor(0x00FFFFFF);
    box.resize(105, 153);
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    for (const QString &caption : {QStringLiteral("Smiley"), QStringLiteral("Smiley long")}) {
        box.setCaption(caption);
        QCOMPARE(lbl->pos(), QPoint(15, 0));
        QCOMPARE(lbl->size(), lbl->sizeHint());
        const int T = lbl->height() / 2;
        const int gapEnd = 15 + lbl->width();
        // The gap has to end before the right corner at x = 102. Otherwise the last loop below
        // would have no pixels to check and would pass without testing anything.
        QVERIFY(gapEnd < 100);
        const QImage image = grabbed(box);
        for (int x = 3; x < 15; ++x)
            QCOMPARE(image.pixel(x, T), LineColour);
        for (int x = 15; x < gapEnd; ++x)
            QVERIFY2(image.pixel(x, T) != LineColour, qPrintable(QString::number(x)));
        for (int x = gapEnd; x < 102; ++x)
            QCOMPARE(image.pixel(x, T), LineColour);
    }
}

void TestXpGroupBox::enabledChangesOnlyTheCaptionColour()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.setCaption(QStringLiteral("Smiley"));
    box.resize(105, 153);
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    // The surface holds the frame without the label, which is a child widget. A grab would include
    // the caption and change with its colour.
    const QImage before = box.surface().image();
    DrawLog log(box.surface());
    box.setEnabled(false);
    QCOMPARE(lbl->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(161, 161, 146));
    QCOMPARE(box.surface().image(), before);
    box.setEnabled(true);
    QCOMPARE(lbl->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 70, 213));
    QCOMPARE(box.surface().image(), before);
    QCOMPARE(log.dests.size(), 0);
}

// A new caption redraws the frame around its own gap, and nothing of the old caption's stays:
// the surface is the one a box given that caption from the start has, drawn from the same
// pieces, and the write is told once.
void TestXpGroupBox::captionWriteRedrawsTheFrame()
{
    Host fresh;
    fresh.box->resize(105, 153);
    DrawLog freshLog(fresh.box->surface());
    // This box gets the final caption in one step and serves as the model. The other box reaches
    // the same caption by way of a shorter one, so anything left over from the first gap would
    // show as a difference.
    fresh.box->setCaption(QStringLiteral("Smiley long"));

    Host host;
    xpgroupbox &box = *host.box;
    box.resize(105, 153);
    box.setCaption(QStringLiteral("Smiley"));
    DrawLog log(box.surface());
    QSignalSpy notices(&box, &xpgroupbox::PropertyChanged);
    box.setCaption(QStringLiteral("Smiley long"));
    QVERIFY(!log.dests.isEmpty());
    // Compares the lists as sets, ignoring order and repeats, so a write that draws the frame more
    // than once still matches. Used in both directions it shows that neither list has a piece the
    // other lacks.
    const auto within = [](const QList<QRect> &pieces, const QList<QRect> &others) {
        return std::all_of(pieces.cbegin(), pieces.cend(),
                           [&](const QRect &piece) { return others.contains(piece); });
    };
    QVERIFY(within(log.dests, freshLog.dests) && within(freshLog.dests, log.dests));
    QCOMPARE(box.surface().image(), fresh.box->surface().image());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Caption"));
}

void TestXpGroupBox::fontWriteMovesTheTopLine()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.setCaption(QStringLiteral("Smiley"));
    box.resize(105, 153);
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    DrawLog log(box.surface());
    box.setFont(std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 20));
    QVERIFY(lbl->height() > 20);
    // Eight pieces mean that a font write draws the whole frame once, and the top line below shows
    // that the label had its new height by then.
    QCOMPARE(log.dests.size(), 8);
    QCOMPARE(log.dests.at(0).top(), lbl->height() / 2);
}

void TestXpGroupBox::backColorClearsTheSurface()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.resize(105, 153);
    box.setBackColor(OleColor::fromRgb(255, 0, 0));
    QImage image = grabbed(box);
    QCOMPARE(QColor(image.pixel(50, 80)), QColor(255, 0, 0));
    // This point lies above the top line, so the colour has to fill the whole box and not just the
    // inside of the frame. The bottom line checked next shows that the frame is drawn again over
    // the new background.
    QCOMPARE(QColor(image.pixel(50, 1)), QColor(255, 0, 0));
    QCOMPARE(image.pixel(50, 152), LineColour);
    box.setBackColor(OleColor::ButtonFace);
    image = grabbed(box);
    QCOMPARE(QColor(image.pixel(50, 80)), OleColor::toQColor(OleColor::ButtonFace));
}

void TestXpGroupBox::storeKeysInOrder()
{
    Host host;
    xpgroupbox &box = *host.box;
    RecordingBag bag;
    const AmbientProperties ambient{QStringLiteral("xpgroupbox1"), QFont()};
    box.ReadProperties(bag, ambient);
    // Reading and writing keep different orders: Caption is read last but written first.
    QCOMPARE(bag.reads, (QStringList{"Enabled", "Font", "BackColor", "Caption"}));
    box.WriteProperties(bag, ambient);
    QCOMPARE(bag.writes, (QStringList{"Caption", "Enabled", "Font", "BackColor"}));
}

void TestXpGroupBox::storeDefaults()
{
    const QFont ambientFont(QStringLiteral("DejaVu Sans"), 7);
    Host host;
    xpgroupbox &box = *host.box;
    box.ReadProperties(PropertyBag(), {QStringLiteral("xpgroupbox1"), ambientFont});
    QCOMPARE(box.Enabled(), true);
    QCOMPARE(box.BackColor(), OLE_COLOR(0x0000FFFF));
    QCOMPARE(box.Caption(), QStringLiteral("xpgroupbox1"));
    QCOMPARE(*box.Font(), ambientFont);
}

void TestXpGroupBox::storeRoundTripWithLowerCaseKeys()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const AmbientProperties ambient{QStringLiteral("xpgroupbox1"), QFont()};
    PropertyBag bag{{QStringLiteral("font"), QVariant::fromValue(font)},
                    {QStringLiteral("backcolor"), OleColor::ButtonFace},
                    {QStringLiteral("caption"), QStringLiteral("Smiley")}};
    Host host;
    xpgroupbox &box = *host.box;
    box.ReadProperties(bag, ambient);
    QCOMPARE(box.Enabled(), true);
    QCOMPARE(box.BackColor(), OleColor::ButtonFace);
    QCOMPARE(box.Caption(), QStringLiteral("Smiley"));
    QCOMPARE(*box.Font(), font);

    box.setEnabled(false);
    PropertyBag written;
    box.WriteProperties(written, ambient);
    // This box has no parent and is not shown, as reading the properties needs no window. Enabled
    // was set to false above so that a value other than the default makes the trip too.
    xpgroupbox copy;
    copy.ReadProperties(written, ambient);
    QCOMPARE(copy.Enabled(), false);
    QCOMPARE(copy.BackColor(), OleColor::ButtonFace);
    QCOMPARE(copy.Caption(), QStringLiteral("Smiley"));
    QCOMPARE(*copy.Font(), font);
}

void TestXpGroupBox::newInstance()
{
    Host host;
    xpgroupbox &box = *host.box;
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    QCOMPARE(box.Caption(), QStringLiteral("Label1"));
    QCOMPARE(box.size(), QSize(199, 89));
    box.InitProperties({QStringLiteral("xpgroupbox3"), QFont()});
    QCOMPARE(box.Caption(), QStringLiteral("xpgroupbox3"));
    QCOMPARE(lbl->palette().color(QPalette::WindowText), QColor(0, 70, 213));
    QCOMPARE(box.BackColor(), OLE_COLOR(0x0000FFFF));
    const QImage image = grabbed(box);
    // The low byte of a colour value is red, so 0x0000FFFF is full red and green without blue,
    // which is yellow.
    QCOMPARE(QColor(image.pixel(100, 50)), QColor(255, 255, 0));
    // This point is in the label's second row of pixels, about halfway along it, so the box's
    // background must show through the label.
    QCOMPARE(QColor(image.pixel(16 + lbl->width() / 2, 1)), QColor(255, 255, 0));
}

void TestXpGroupBox::mouseAndClickEvents()
{
    Host host;
    xpgroupbox &box = *host.box;
    box.setCaption(QStringLiteral("Smiley"));
    box.resize(105, 153);
    auto *lbl = box.findChild<Label *>(QStringLiteral("lbl"));
    QStringList events;
    QObject::connect(&box, &xpgroupbox::Click, [&] { events << "Click"; });
    QObject::connect(&box, &xpgroupbox::DblClick, [&] { events << "DblClick"; });
    const auto log = [&](const char *name) {
        return [&events, name](short &Button, short &, float &x, float &Y) {
            events << QStringLiteral("%1 %2 %3,%4").arg(name).arg(Button).arg(x).arg(Y);
        };
    };
    QObject::connect(&box, &xpgroupbox::MouseDown, log("MouseDown"));
    QObject::connect(&box, &xpgroupbox::MouseMove, log("MouseMove"));
    QObject::connect(&box, &xpgroupbox::MouseUp, log("MouseUp"));

    Mouse::press(&box, QPointF(50, 80));
    Mouse::release(&box, QPointF(50, 80));
    // Pressing and releasing on the bare box raises no Click, while the same steps on the label
    // below do.
    QCOMPARE(events, (QStringList{"MouseDown 1 50,80", "MouseUp 1 50,80"}));
    events.clear();
    // Positions on the label are passed on as they are: the label stands at (15, 0), yet the event
    // reports 3,4 and not 18,4.
    Mouse::move(lbl, QPointF(3, 4));
    Mouse::press(lbl, QPointF(3, 4));
    Mouse::release(lbl, QPointF(3, 4));
    Mouse::doubleClick(lbl, QPointF(3, 4));
    Mouse::release(lbl, QPointF(3, 4));
    QCOMPARE(events, (QStringList{"MouseMove 0 3,4", "MouseDown 1 3,4", "MouseUp 1 3,4", "Click",
                                  "DblClick", "MouseUp 1 3,4"}));
}

// The frame picture is shown from the bare pixels carried beside its file: pixel for pixel what
// the file holds, premultiplied as it is painted (a transparent pixel is transparent, whatever
// colour the file keeps under it).
void TestXpGroupBox::framePictureIsItsFile()
{
    // The pixel comparison alone would also succeed with a picture loaded from the GIF, so the
    // file of bare pixels is looked for separately.
    QVERIFY(QFile::exists(QStringLiteral(":/art/frame.rgba")));
    xpgroupbox box;
    const auto *img = box.findChild<QLabel *>(QStringLiteral("img"));
    QVERIFY(img);
    const QImage file(QStringLiteral(":/art/frame.gif"));
    QCOMPARE(file.size(), QSize(22, 20));
    const QImage shown =
        img->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3, the file %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shown.pixel(x, y), 8, 16)
                                    .arg(expected.pixel(x, y), 8, 16)));
}

// The moc output is included after this line because a class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(TestXpGroupBox)
#include "test_xpgroupbox.moc"
