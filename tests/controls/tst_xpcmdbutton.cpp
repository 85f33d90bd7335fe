/*
 * Drives an xpcmdbutton with mouse, key and timer steps and checks which skin cell it paints,
 * which events it raises and how it stores its properties. A Bench shows the button in a small
 * window, hands it a scripted pointer and logs its events; play turns a line of text into steps,
 * after which a test compares the look, the log and the timer. A mouse move starts the timer, and
 * a tick with the pointer outside stops it and restores the resting look, so the scripts move
 * first and tick later. Tests of piece lists, notices and storage use a bare button without a
 * window.
 */
#include "ControlsFixtures.h"
#include "Label.h"
#include "xpcmdbutton.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The position of a name is the number of its skin cell, so the order has to match the values
// paintedCell returns.
const char *const cellNames[] = {"Normal", "Pressed", "Disabled", "Hover", "Accented"};

// A 73 x 17 button, the size the main window gives its buttons, in a window of its own, its
// pointer scripted and every event it raises logged by name.
struct Bench
{
    Bench()
    {
        window.resize(120, 60);
        button = new xpcmdbutton(&window);
        button->setGeometry(20, 10, 73, 17);
        // With a scripted pointer the leave test sees the position a test has set, and the real
        // mouse on the desktop has no influence on the result.
        button->setPointer(&pointer);
        QObject::connect(button, &xpcmdbutton::Click, [this] { events << "Click"; });
        QObject::connect(button, &xpcmdbutton::MouseOut, [this] { events << "MouseOut"; });
        QObject::connect(button, &xpcmdbutton::MouseDown,
                         [this](short &, short &, float &, float &) { events << "MouseDown"; });
        QObject::connect(button, &xpcmdbutton::MouseMove,
                         [this](short &, short &, float &x, float &Y) {
                             events << "MouseMove";
                             // The position is kept apart from the log, so most tests can compare
                             // event names without coordinates.
                             lastMove = QPointF(x, Y);
                         });
        QObject::connect(button, &xpcmdbutton::MouseUp,
                         [this](short &, short &, float &, float &) { events << "MouseUp"; });
        // KeyDown is logged with its shift state and KeyUp below without it, so the expected
        // strings for the two differ in form.
        QObject::connect(button, &xpcmdbutton::KeyDown, [this](short &KeyCode, short &Shift) {
            events << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift);
        });
        QObject::connect(button, &xpcmdbutton::KeyPress, [this](short &KeyAscii) {
            events << QStringLiteral("KeyPress %1").arg(KeyAscii);
        });
        QObject::connect(button, &xpcmdbutton::KeyUp, [this](short &KeyCode, short &) {
            events << QStringLiteral("KeyUp %1").arg(KeyCode);
        });
        // Shown, so that sizes and looks are settled as they are on screen.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the test window was never exposed");
    }

    QString look() const
    {
        // A cell outside 0 to 4 reads as "none", which keeps the array access in range and gives a
        // failed comparison a readable value.
        const short cell = button->paintedCell();
        return cell >= 0 && cell < 5 ? cellNames[cell] : QStringLiteral("none");
    }
    // The timer is found by its object name and runs while the button is watching for the pointer
    // to leave.
    bool timing() const { return button->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }

    QWidget window;
    xpcmdbutton *button = nullptr;
    ScriptedPointer pointer;
    QStringList events;
    QPointF lastMove;
};

Qt::MouseButton buttonNamed(const QString &name)
{
    // Any name other than "right" gives the left button, the empty one included, so a plain
    // "press" is a left press.
    return name == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
}

// Plays a script of steps separated by ';' on the bench: "state N", "enable", "disable",
// "move X Y [left|right]", "press [left|right]", "release [left|right]", "tick X Y", "hide",
// "show", "caption TEXT" and "host-sets-button-1".
void play(Bench &bench, const QString &script)
{
    xpcmdbutton *button = bench.button;
    // The middle of a 73 x 17 button, halves dropped: 73 / 2 = 36 and 17 / 2 = 8.
    const QPointF centre(36, 8);
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Steps are written with a space after the semicolon; simplified removes it, or the first
        // word of " press" would be empty. The empty script yields no steps at all.
        const QStringList word = step.simplified().split(QLatin1Char(' '));
        const QString &verb = word.at(0);
        if (verb == QLatin1String("state")) {
            button->setState(word.at(1).toInt());
        } else if (verb == QLatin1String("enable") || verb == QLatin1String("disable")) {
            button->setEnabled(verb == QLatin1String("enable"));
        } else if (verb == QLatin1String("move")) {
            // A move holds a button only when a fourth word names it: "move 10 8 left" has four
            // words, "move 10 8" has three and holds none. This differs from press, where a
            // missing name means left.
            const Qt::MouseButtons held = word.size() > 3 ? buttonNamed(word.at(3)) : Qt::NoButton;
            Mouse::move(button, QPointF(word.at(1).toDouble(), word.at(2).toDouble()), held);
        } else if (verb == QLatin1String("press")) {
            Mouse::press(button, centre, buttonNamed(word.value(1)));
        } else if (verb == QLatin1String("release")) {
            Mouse::release(button, centre, buttonNamed(word.value(1)));
        } else if (verb == QLatin1String("tick")) {
            // The pointer is placed first and the timer's handler is called directly, so a script
            // needs no waiting and does not depend on the timer's interval.
            bench.pointer.placeOver(button, QPoint(word.at(1).toInt(), word.at(2).toInt()));
            button->Timer1_Timer();
        } else if (verb == QLatin1String("hide")) {
            button->hide();
        } else if (verb == QLatin1String("show")) {
            button->show();
        } else if (verb == QLatin1String("caption")) {
            // Just one word is taken, so a caption in a script cannot contain a space.
            button->setCaption(word.value(1));
        } else if (verb == QLatin1String("host-sets-button-1")) {
            // Button arrives by reference, so this handler changes the value the control goes on
            // to use. It is connected after the logging handler and therefore runs after it.
            QObject::connect(button, &xpcmdbutton::MouseMove,
                             [](short &Button, short &, float &, float &) { Button = 1; });
        } else {
            // QFAIL marks the test as failed and leaves play, but the calling test continues with
            // its own comparisons.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

} // namespace

class TestXpCmdButton : public QObject
{
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
    void moveTestBounds_data();
    void moveTestBounds();
    void leaveTestBounds_data();
    void leaveTestBounds();
    void labelMovesKeepTheLabelsCoordinates();
    void ninePieces_data();
    void ninePieces();
    void grabbedLooks_data();
    void grabbedLooks();
    void edgesStretchAndCornersKeepTheirSize();
    void captionColourFollowsEnabled();
    void captionIsCentred();
    void keysRaiseKeyEventsButNoClick();
    void accessKeyRaisesClick();
    void doubleClickRaisesOneClick();
    void doubleClickBegunElsewhereIsAClick();
    void changeNotices();
    void storeKeysInOrder();
    void storeRoundTrip();
    void storeDefaults();
    void storeMatchesLowerCaseKeys();
    void newInstance();
    void fontIsHandedOnByReference();
};

void TestXpCmdButton::looks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("timing");

    const QStringList none;
    QTest::newRow("created") << "" << "Normal" << none << false;
    QTest::newRow("State 1 rests Accented") << "state 1" << "Accented" << none << false;
    // States 0 and 1 choose the resting look and other numbers leave it as it was. After 1, a 2
    // stays Accented; on a new button, a 5 stays Normal.
    QTest::newRow("State 2 keeps Accented") << "state 1; state 2" << "Accented" << none << false;
    QTest::newRow("State 0 rests Normal") << "state 1; state 0" << "Normal" << none << false;
    QTest::newRow("State 5 never 0 or 1") << "state 5" << "Normal" << none << false;
    // Being disabled hides the resting look without losing it: enabling the button again, in the
    // next row, brings Accented back.
    QTest::newRow("disabled with State 1") << "state 1; disable" << "Disabled" << none << false;
    QTest::newRow("enabled again with State 1")
        << "state 1; disable; enable" << "Accented" << none << false;
    QTest::newRow("move inside") << "move 10 8" << "Hover" << QStringList{"MouseMove"} << true;
    QTest::newRow("move inside, left held")
        << "move 10 8 left" << "Pressed" << QStringList{"MouseMove"} << true;
    // x = 80 is beyond the width of 73, so no event is raised and the look stays, yet the timer
    // still starts.
    QTest::newRow("move outside") << "move 80 8" << "Normal" << none << true;
    // A press with either button shows Pressed, and a press alone does not start the timer.
    QTest::newRow("right button down") << "press right" << "Pressed" << QStringList{"MouseDown"}
                                       << false;
    QTest::newRow("right press then move")
        << "press right; move 10 8 right" << "Hover" << QStringList{"MouseDown", "MouseMove"} << true;
    // The look is chosen after the MouseMove handlers have run. No button is held here, but a
    // handler sets Button to 1 and the control paints Pressed.
    QTest::newRow("host sets Button to 1")
        << "host-sets-button-1; move 10 8" << "Pressed" << QStringList{"MouseMove"} << true;
    // A release raises MouseUp before Click and returns to the resting look at once. The timer,
    // started by the move, keeps running because a later tick is what stops it.
    QTest::newRow("release over the control")
        << "move 10 8; press; release" << "Normal"
        << QStringList{"MouseMove", "MouseDown", "MouseUp", "Click"} << true;
    QTest::newRow("release with State 1") << "state 1; press; release" << "Accented"
                                          << QStringList{"MouseDown", "MouseUp", "Click"} << false;
    // A move outside changes nothing by itself. In the next row the tick at the same place raises
    // MouseOut, restores the resting look and stops the timer.
    QTest::newRow("dragged off: no move, look kept")
        << "press; move 10 8 left; move 90 8 left" << "Pressed"
        << QStringList{"MouseDown", "MouseMove"} << true;
    QTest::newRow("dragged off, then a tick")
        << "press; move 10 8 left; move 90 8 left; tick 90 8" << "Normal"
        << QStringList{"MouseDown", "MouseMove", "MouseOut"} << false;
    QTest::newRow("dragged back, left held")
        << "press; move 90 8 left; tick 90 8; move 10 8 left" << "Pressed"
        << QStringList{"MouseDown", "MouseOut", "MouseMove"} << true;
    QTest::newRow("tick inside") << "move 10 8; tick 10 8" << "Hover" << QStringList{"MouseMove"}
                                 << true;
    QTest::newRow("tick outside") << "state 1; move 10 8; tick 74 8" << "Accented"
                                  << QStringList{"MouseMove", "MouseOut"} << false;
    // A disabled button still notices that the pointer has left: MouseOut is raised and the timer
    // stops, while the look stays Disabled.
    QTest::newRow("tick outside, disabled") << "move 10 8; disable; tick 74 8" << "Disabled"
                                            << QStringList{"MouseMove", "MouseOut"} << false;
    QTest::newRow("hidden under the pointer keeps testing")
        << "move 10 8; hide" << "Hover" << QStringList{"MouseMove"} << true;
    QTest::newRow("hidden, then the pointer leaves")
        << "move 10 8; hide; tick 10 40" << "Normal" << QStringList{"MouseMove", "MouseOut"} << false;
    // Showing the button again paints its resting look, although the timer started by the move is
    // still running. Assigning a caption does the same in the next row.
    QTest::newRow("shown") << "move 10 8; hide; show" << "Normal" << QStringList{"MouseMove"} << true;
    QTest::newRow("caption assigned") << "move 10 8; caption Go" << "Normal"
                                      << QStringList{"MouseMove"} << true;
}

void TestXpCmdButton::looks()
{
    QFETCH(QString, script);
    QFETCH(QString, look);
    QFETCH(QStringList, events);
    QFETCH(bool, timing);

    Bench bench;
    play(bench, script);
    QCOMPARE(bench.look(), look);
    QCOMPARE(bench.events, events);
    QCOMPARE(bench.timing(), timing);
}

void TestXpCmdButton::moveTestBounds_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("inside");
    // Both ends count as inside: x from 0 to 73 and y from 0 to 17. The upper ends lie one past
    // the last pixel, which is 72 across and 16 down.
    QTest::newRow("left edge x = 0") << QPointF(0, 8) << true;
    QTest::newRow("one left of it") << QPointF(-1, 8) << false;
    QTest::newRow("x = W") << QPointF(73, 8) << true;
    QTest::newRow("one right of it") << QPointF(74, 8) << false;
    QTest::newRow("top edge y = 0") << QPointF(36, 0) << true;
    QTest::newRow("one above it") << QPointF(36, -1) << false;
    QTest::newRow("y = H") << QPointF(36, 17) << true;
    QTest::newRow("one below it") << QPointF(36, 18) << false;
}

void TestXpCmdButton::moveTestBounds()
{
    QFETCH(QPointF, at);
    QFETCH(bool, inside);
    Bench bench;
    Mouse::move(bench.button, at);
    QCOMPARE(bench.events, inside ? QStringList{"MouseMove"} : QStringList());
    QCOMPARE(bench.look(), inside ? QStringLiteral("Hover") : QStringLiteral("Normal"));
    QVERIFY2(bench.timing(), "every move enables the timer, inside or not");
}

void TestXpCmdButton::leaveTestBounds_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    // The limits are the same as for a move. If the two tests disagreed at x = 73, a move there
    // would show Hover and the next tick would take it away again.
    QTest::newRow("x = 0") << QPoint(0, 8) << true;
    QTest::newRow("x = -1") << QPoint(-1, 8) << false;
    QTest::newRow("x = W") << QPoint(73, 8) << true;
    QTest::newRow("x = W + 1") << QPoint(74, 8) << false;
    QTest::newRow("y = 0") << QPoint(36, 0) << true;
    QTest::newRow("y = -1") << QPoint(36, -1) << false;
    QTest::newRow("y = H") << QPoint(36, 17) << true;
    QTest::newRow("y = H + 1") << QPoint(36, 18) << false;
}

void TestXpCmdButton::leaveTestBounds()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    Bench bench;
    // The move gives the button its Hover look and starts the timer, so the tick has something to
    // undo. The log is then cleared to hold the tick's events alone.
    Mouse::move(bench.button, QPointF(10, 8));
    bench.events.clear();
    bench.pointer.placeOver(bench.button, at);
    bench.button->Timer1_Timer();
    QCOMPARE(bench.events, inside ? QStringList() : QStringList{"MouseOut"});
    QCOMPARE(bench.look(), inside ? QStringLiteral("Hover") : QStringLiteral("Normal"));
    QCOMPARE(bench.timing(), inside);
}

void TestXpCmdButton::labelMovesKeepTheLabelsCoordinates()
{
    Bench bench;
    bench.button->setCaption(QStringLiteral("Verifier"));
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    // With the label more than 2 pixels in, the point (1, 2) on the label is at least (4, 2) on
    // the button, so the comparison below can tell the two systems of coordinates apart.
    QVERIFY(lbl->x() > 2);
    Mouse::move(lbl, QPointF(1, 2));
    QCOMPARE(bench.events, QStringList{"MouseMove"});
    QCOMPARE(bench.lastMove, QPointF(1, 2));
    QCOMPARE(bench.look(), QStringLiteral("Hover"));
}

void TestXpCmdButton::ninePieces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("dests");
    QTest::addColumn<QList<QRect>>("sources");

    // A skin cell is 18 x 21 with borders of 3, which leaves a 12 x 15 centre. The pieces are
    // listed in drawing order: four corners clockwise from the top left, then top, right, left,
    // bottom and centre. Left comes before bottom, and the indices used below depend on it.
    const QList<QRect> allSources = {{0, 0, 3, 3},  {15, 0, 3, 3}, {15, 18, 3, 3},
                                     {0, 18, 3, 3}, {3, 0, 12, 3}, {15, 3, 3, 15},
                                     {0, 3, 3, 15}, {3, 18, 12, 3}, {3, 3, 12, 15}};
    // The middle is 73 - 6 = 67 wide and 17 - 6 = 11 high; the right column starts at 73 - 3 = 70
    // and the bottom row at 17 - 3 = 14.
    QTest::newRow("73 x 17") << QSize(73, 17)
                             << QList<QRect>{{0, 0, 3, 3},   {70, 0, 3, 3},  {70, 14, 3, 3},
                                             {0, 14, 3, 3},  {3, 0, 67, 3},  {70, 3, 3, 11},
                                             {0, 3, 3, 11},  {3, 14, 67, 3}, {3, 3, 67, 11}}
                             << allSources;
    QTest::newRow("7 x 7, one-pixel centre")
        << QSize(7, 7)
        << QList<QRect>{{0, 0, 3, 3}, {4, 0, 3, 3}, {4, 4, 3, 3}, {0, 4, 3, 3}, {3, 0, 1, 3},
                        {4, 3, 3, 1}, {0, 3, 3, 1}, {3, 4, 1, 3}, {3, 3, 1, 1}}
        << allSources;
    // A width of 6 leaves nothing between the corners, so the pieces stretched across drop out and
    // the two sides, entries 5 and 6, remain.
    QTest::newRow("6 wide: no top, bottom or centre")
        << QSize(6, 17)
        << QList<QRect>{{0, 0, 3, 3}, {3, 0, 3, 3}, {3, 14, 3, 3}, {0, 14, 3, 3},
                        {3, 3, 3, 11}, {0, 3, 3, 11}}
        << QList<QRect>{allSources.mid(0, 4) + QList<QRect>{allSources[5], allSources[6]}};
    // A height of 5 leaves 5 - 6 = -1 for the sides, so entries 4 and 7 remain. The bottom corners
    // start at 5 - 3 = 2 and overlap the last row of the top ones.
    QTest::newRow("73 x 5: no sides or centre")
        << QSize(73, 5)
        << QList<QRect>{{0, 0, 3, 3}, {70, 0, 3, 3}, {70, 2, 3, 3}, {0, 2, 3, 3},
                        {3, 0, 67, 3}, {3, 2, 67, 3}}
        << QList<QRect>{allSources.mid(0, 5) + QList<QRect>{allSources[7]}};
    // The corners keep their size of 3 even here, so the right and bottom ones start at 2 - 3 =
    // -1, outside the button.
    QTest::newRow("2 x 2: corners only") << QSize(2, 2)
                                         << QList<QRect>{{0, 0, 3, 3}, {-1, 0, 3, 3},
                                                         {-1, -1, 3, 3}, {0, -1, 3, 3}}
                                         << allSources.mid(0, 4);
}

void TestXpCmdButton::ninePieces()
{
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, dests);
    QFETCH(QList<QRect>, sources);
    xpcmdbutton button;
    DrawLog log(button.surface());
    button.resize(size);
    // Whatever the button drew before this is dropped. Setting the state draws one complete frame
    // at the current size, even though the state was already 0.
    log.clear();
    button.setState(0);
    QCOMPARE(log.dests, dests);
    QCOMPARE(log.sources, sources);
    QVERIFY(!button.grab().isNull());
}

void TestXpCmdButton::grabbedLooks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRgb>("outline");

    // The second column is the skin cell and matches the order of cellNames; the outline colour
    // differs for the disabled cell alone.
    QTest::newRow("Normal") << "state 0" << 0 << QRgb(0xFF003C74);
    QTest::newRow("Pressed") << "press" << 1 << QRgb(0xFF003C74);
    QTest::newRow("Disabled") << "disable" << 2 << QRgb(0xFFC9C7BA);
    QTest::newRow("Hover") << "move 10 8" << 3 << QRgb(0xFF003C74);
    QTest::newRow("Accented") << "state 1" << 4 << QRgb(0xFF003C74);
}

// The centre of each look on a grabbed 73 x 17 button, against the skin cell it was cut from.
void TestXpCmdButton::grabbedLooks()
{
    QFETCH(QString, script);
    QFETCH(int, cell);
    QFETCH(QRgb, outline);

    Bench bench;
    // Without a caption no letters can cover the middle pixel compared below. It is cleared before
    // the script runs, because a caption write paints the resting look and would wipe out Pressed
    // or Hover.
    bench.button->setCaption(QString());
    play(bench, script);
    const QImage image = bench.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage skin = bench.button->skinSheet().GraphicCell(short(cell));
    QVERIFY(!skin.isNull());

    // The 12 x 15 centre of the cell is stretched to 67 x 11: every centre pixel of the button
    // is one of the cell's centre pixels, and the middle one is the middle of the cell's face.
    QSet<QRgb> centre;
    for (int y = 3; y < 18; ++y)
        for (int x = 3; x < 15; ++x)
            centre.insert(skin.pixel(x, y));
    // The first and last points are opposite corners of the stretched centre: it starts at (3, 3)
    // and ends at (3 + 67 - 1, 3 + 11 - 1) = (69, 13).
    for (const QPoint at : {QPoint(3, 3), QPoint(36, 8), QPoint(69, 13)})
        QVERIFY2(centre.contains(image.pixel(at)),
                 qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    // Both points are the middle of their centres: 3 + 67 / 2 = 36 and 3 + 11 / 2 = 8 on the
    // button, 3 + 12 / 2 = 9 and 3 + 15 / 2 = 10 in the cell.
    QCOMPARE(QColor(image.pixel(36, 8)), QColor(skin.pixel(9, 10)));
    if (cell == 2)
        QCOMPARE(QColor(image.pixel(36, 8)), QColor(0xF5F4EA));
    QCOMPARE(QColor(image.pixel(0, 8)), QColor(outline));
    QCOMPARE(QColor(image.pixel(36, 0)), QColor(outline));
    QCOMPARE(QColor(image.pixel(72, 8)), QColor(outline));
    QCOMPARE(QColor(image.pixel(36, 16)), QColor(outline));
}

void TestXpCmdButton::edgesStretchAndCornersKeepTheirSize()
{
    Bench bench;
    bench.button->setCaption(QString());
    const QImage image = bench.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage skin = bench.button->skinSheet().GraphicCell(0);
    QCOMPARE(image.size(), QSize(73, 17));
    // The corners, pixel for pixel.
    QCOMPARE(image.copy(0, 0, 3, 3), skin.copy(0, 0, 3, 3));
    // Cell corners start at 18 - 3 = 15 across and 21 - 3 = 18 down, button corners at 70 and 14.
    QCOMPARE(image.copy(70, 0, 3, 3), skin.copy(15, 0, 3, 3));
    QCOMPARE(image.copy(70, 14, 3, 3), skin.copy(15, 18, 3, 3));
    QCOMPARE(image.copy(0, 14, 3, 3), skin.copy(0, 18, 3, 3));
    // The outline runs unbroken along the stretched edges, and the rows under it keep the
    // colours of the cell's rows.
    for (int x = 3; x < 70; ++x) {
        QCOMPARE(image.pixel(x, 0), skin.pixel(9, 0));
        // The bottom three rows keep their height, so row 16 of the button is row 20 of the cell
        // and row 15 is row 19. Column 9 stands for the whole stretched width.
        QCOMPARE(image.pixel(x, 16), skin.pixel(9, 20));
        QCOMPARE(image.pixel(x, 15), skin.pixel(9, 19));
    }
    for (int y = 3; y < 14; ++y) {
        QCOMPARE(image.pixel(0, y), skin.pixel(0, 10));
        QCOMPARE(image.pixel(72, y), skin.pixel(17, 10));
    }
    // The comparisons above take both sides from the same skin, so a skin loaded with wrong
    // colours would still pass them. These two fixed values would catch that.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(0xDDD7C5));
    QCOMPARE(QColor(image.pixel(72, 16)), QColor(0xF9F8F2));
}

void TestXpCmdButton::captionColourFollowsEnabled()
{
    Bench bench;
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    bench.button->setEnabled(false);
    // The colour is read from the palette group in use at that moment: Disabled while the button
    // is off, Active once it is on again.
    QCOMPARE(lbl->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(161, 161, 146));
    bench.button->setEnabled(true);
    QCOMPARE(lbl->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

void TestXpCmdButton::captionIsCentred()
{
    Bench bench;
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    for (const QString &caption : {QStringLiteral("Démarrer"), QStringLiteral("Verifier longer")}) {
        bench.button->setCaption(caption);
        QCOMPARE(lbl->size(), lbl->sizeHint());
        // Dividing by 2.0 keeps the half and qRound takes it up, so a label 40 wide stands at 33 /
        // 2 = 16.5, rounded to 17. An integer division would put it at 16.
        QCOMPARE(lbl->x(), qRound((73 - lbl->width()) / 2.0));
        QCOMPARE(lbl->y(), qRound((17 - lbl->height()) / 2.0));
    }
    // Here the size changes without a new caption, so the resize itself has to centre the label
    // again.
    bench.button->resize(101, 31);
    QCOMPARE(lbl->x(), qRound((101 - lbl->width()) / 2.0));
    QCOMPARE(lbl->y(), qRound((31 - lbl->height()) / 2.0));
}

void TestXpCmdButton::keysRaiseKeyEventsButNoClick()
{
    Bench bench;
    QTest::keyPress(bench.button, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(bench.button, Qt::Key_A, Qt::ShiftModifier);
    // Qt Test sends Shift as a key of its own around the A, which gives the outer pair with code
    // 16. KeyDown and KeyUp carry the key code 65, while KeyPress carries the character code, 97
    // for a small a.
    QCOMPARE(bench.events,
             (QStringList{"KeyDown 16 1", "KeyDown 65 1", "KeyPress 97", "KeyUp 65", "KeyUp 16"}));
    bench.events.clear();
    QTest::keyClick(bench.button, Qt::Key_Space);
    QTest::keyClick(bench.button, Qt::Key_Return);
    // Space and Return raise their key events and no Click, unlike Space on a stock push button.
    QCOMPARE(bench.events, (QStringList{"KeyDown 32 0", "KeyPress 32", "KeyUp 32",
                                        "KeyDown 13 0", "KeyPress 13", "KeyUp 13"}));
}

void TestXpCmdButton::accessKeyRaisesClick()
{
    Bench bench;
    bench.button->setCaption(QStringLiteral("&Go"));
    QApplication::setActiveWindow(&bench.window);
    // Qt matches shortcuts against the active window, so the key must wait until the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    // The key goes to the window and not to the button, which shows that the access key works
    // without a key event sent to the button.
    QTest::keyClick(&bench.window, Qt::Key_G, Qt::AltModifier);
    QVERIFY(bench.events.contains("Click"));
}

void TestXpCmdButton::doubleClickRaisesOneClick()
{
    Bench bench;
    const QPointF at(36, 8);
    Mouse::press(bench.button, at);
    Mouse::release(bench.button, at);
    Mouse::doubleClick(bench.button, at);
    Mouse::release(bench.button, at);
    // The second press arrives as a double click and raises nothing here, because the button has
    // already seen the first press. Its release gives MouseUp without another Click.
    QCOMPARE(bench.events, (QStringList{"MouseDown", "MouseUp", "Click", "MouseUp"}));
}

// The main window hides the clicked button and shows the next in its place; a quick second
// click there comes as a double click with no press of its own before it.
void TestXpCmdButton::doubleClickBegunElsewhereIsAClick()
{
    Bench bench;
    // No press came before this one, so the button takes the double click as a press: it looks
    // Pressed, raises MouseDown and clicks on release.
    Mouse::doubleClick(bench.button, QPointF(36, 8));
    QCOMPARE(bench.look(), QStringLiteral("Pressed"));
    Mouse::release(bench.button, QPointF(36, 8));
    QCOMPARE(bench.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
}

void TestXpCmdButton::changeNotices()
{
    xpcmdbutton button;
    QSignalSpy notices(&button, &xpcmdbutton::PropertyChanged);
    button.setEnabled(false);
    // State 3 leaves the resting look alone but is still announced, so there is one notice for
    // each of the four writes.
    button.setState(3);
    button.setCaption(QStringLiteral("Go"));
    button.setFont(std::make_shared<QFont>());
    QStringList names;
    for (const QList<QVariant> &notice : notices)
        names << notice.at(0).toString();
    QCOMPARE(names, (QStringList{"Enabled", "State", "Caption", "Font"}));
}

void TestXpCmdButton::storeKeysInOrder()
{
    xpcmdbutton button;
    RecordingBag bag;
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    button.ReadProperties(bag, ambient);
    QCOMPARE(bag.reads, (QStringList{"State", "Enabled", "Caption", "Font"}));
    button.WriteProperties(bag, ambient);
    // The four keys are recorded although the button may hold nothing but defaults, which
    // storeDefaults shows are not kept. The record is of the calls made and not of what stays in
    // the bag.
    QCOMPARE(bag.writes, (QStringList{"State", "Enabled", "Caption", "Font"}));
}

void TestXpCmdButton::storeRoundTrip()
{
    QFont bold(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    xpcmdbutton first;
    first.setState(1);
    first.setEnabled(false);
    first.setCaption(QStringLiteral("Verifier"));
    first.setFont(std::make_shared<QFont>(bold));
    PropertyBag bag;
    first.WriteProperties(bag, ambient);

    xpcmdbutton second;
    second.ReadProperties(bag, ambient);
    QCOMPARE(second.State(), 1);
    QCOMPARE(second.Enabled(), false);
    QCOMPARE(second.Caption(), QStringLiteral("Verifier"));
    QCOMPARE(*second.Font(), bold);
    // The stored State of 1 is hidden while the button is disabled, so the painted cell proves
    // that Enabled was read. Enabling it below then proves that the state was painted from the bag
    // too.
    QCOMPARE(second.paintedCell(), short(xpcmdbutton::Disabled));
    second.setEnabled(true);
    QCOMPARE(second.paintedCell(), short(xpcmdbutton::Accented));
}

void TestXpCmdButton::storeDefaults()
{
    const QFont ambientFont(QStringLiteral("DejaVu Sans"), 7);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton4"), ambientFont};
    xpcmdbutton button;
    button.ReadProperties(PropertyBag(), ambient);
    QCOMPARE(button.State(), 0);
    QCOMPARE(button.Enabled(), true);
    // The default caption is the ambient name, and the default font is the ambient font.
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton4"));
    QCOMPARE(*button.Font(), ambientFont);

    // Values equal to their defaults are not stored.
    PropertyBag written;
    // The same ambient values are needed for writing, as the caption and font are compared with
    // them. Under another name the caption would differ from its default.
    button.WriteProperties(written, ambient);
    QCOMPARE(written.keys(), QStringList());
}

void TestXpCmdButton::storeMatchesLowerCaseKeys()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    PropertyBag bag{{QStringLiteral("caption"), QStringLiteral("Démarrer")},
                    {QStringLiteral("font"), QVariant::fromValue(font)},
                    {QStringLiteral("state"), 1}};
    xpcmdbutton button;
    button.ReadProperties(bag, ambient);
    QCOMPARE(button.Caption(), QStringLiteral("Démarrer"));
    QCOMPARE(*button.Font(), font);
    QCOMPARE(button.State(), 1);
    // Written back, each value replaces its lower-case key instead of standing beside it.
    button.WriteProperties(bag, ambient);
    // Enabled is missing because it still has its default of true, while the other three values
    // differ from theirs.
    QCOMPARE(bag.keys(), (QStringList{"caption", "font", "state"}));
}

void TestXpCmdButton::newInstance()
{
    const QFont ambientFont(QStringLiteral("DejaVu Sans"), 10);
    xpcmdbutton button;
    auto *lbl = button.findChild<Label *>(QStringLiteral("lbl"));
    // Until InitProperties runs, the caption and the size are those the constructor gives; the
    // ambient name and font come in with that call.
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton"));
    QCOMPARE(button.size(), QSize(113, 59));
    button.InitProperties({QStringLiteral("xpcmdbutton7"), ambientFont});
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton7"));
    QCOMPARE(button.Enabled(), true);
    QCOMPARE(*button.Font(), ambientFont);
    QCOMPARE(lbl->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(button.paintedCell(), short(xpcmdbutton::Normal));
}

void TestXpCmdButton::fontIsHandedOnByReference()
{
    auto font = std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 14);
    xpcmdbutton button;
    button.setCaption(QStringLiteral("Go"));
    auto *lbl = button.findChild<Label *>(QStringLiteral("lbl"));
    const int before = lbl->height();
    button.setFont(font);
    // The addresses are compared and not the values: the property returns the very font object it
    // was given, while the label below needs just an equal font.
    QCOMPARE(button.Font().get(), font.get());
    QCOMPARE(lbl->font(), *font);
    QVERIFY(lbl->height() > before);
    // A button that was not resized is 59 high, so this shows that the label is centred again
    // after the larger font has made it taller.
    QCOMPARE(lbl->y(), qRound((59 - lbl->height()) / 2.0));
}

QTEST_MAIN(TestXpCmdButton)
#include "tst_xpcmdbutton.moc"
