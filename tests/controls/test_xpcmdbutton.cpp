// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonBench.h"
#include "Label.h"
#include "PointerActivity.h"
#include "xpcmdbutton.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

// The skinned button's state table: what each notification paints and raises, the bounds of
// its move and leave tests, its key, access key and double click handling.
class TestXpCmdButton : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot whose name ends in _data just before its namesake, then runs the
    // namesake once for each row the first has added, so the two names must change together.
    void looks_data();
    void looks();
    void moveTestBounds_data();
    void moveTestBounds();
    void leaveTestBounds_data();
    void leaveTestBounds();
    void restingPointerStopsTheTimer();
    void pointerNotHeardOfIsPolled();
    void restingTestWakes_data();
    void restingTestWakes();
    void restingTicksAskOneWake();
    void restingAgainKeepsTheWakeAsked();
    void restingTickFindsThePointerGone_data();
    void restingTickFindsThePointerGone();
    void labelMovesKeepTheLabelsCoordinates();
    void keysRaiseKeyEventsButNoClick();
    void accessKeyRaisesClick();
    void doubleClickRaisesOneClick();
    void doubleClickBegunElsewhereIsAClick();

private:
    // It is no slot, so Qt Test does not run it as a test of its own. It adds its rows to the
    // table of whichever data slot calls it, which lets the move test and the leave test share one
    // set of bounds.
    static void boundRows();
};

// Each row gives a script for play(), the look it ends with, the full list of events raised since
// the bench was made, and whether the leave test's timer is left running.
void TestXpCmdButton::looks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("timing");

    // A value streamed into a row must have its column's exact type, so the empty event list needs
    // to be a QStringList.
    const QStringList none;
    QTest::newRow("created") << "" << "Normal" << none << false;
    QTest::newRow("State 1 rests Accented") << "state 1" << "Accented" << none << false;
    // A State other than 0 or 1 leaves the resting look as it stands: 2 after 1 stays Accented
    // here, and 5 on a new button stays Normal two rows below.
    QTest::newRow("State 2 keeps Accented") << "state 1; state 2" << "Accented" << none << false;
    QTest::newRow("State 0 rests Normal") << "state 1; state 0" << "Normal" << none << false;
    QTest::newRow("State 5 never 0 or 1") << "state 5" << "Normal" << none << false;
    // Disabled covers the look that State chose but does not forget it. In the next row enabling
    // alone brings Accented back, with no second State assignment.
    QTest::newRow("disabled with State 1") << "state 1; disable" << "Disabled" << none << false;
    QTest::newRow("enabled again with State 1")
        << "state 1; disable; enable" << "Accented" << none << false;
    QTest::newRow("move inside") << "move 10 8" << "Hover" << QStringList{"MouseMove"} << true;
    QTest::newRow("move inside, left held")
        << "move 10 8 left" << "Pressed" << QStringList{"MouseMove"} << true;
    // x = 80 is past the 73 pixel width, so no event is raised and the look stays, yet the timer
    // is started all the same.
    QTest::newRow("move outside") << "move 80 8" << "Normal" << none << true;
    // A press paints Pressed whichever button is down, while a move looks for the left button. The
    // next row therefore goes from Pressed to Hover with the right button still held.
    QTest::newRow("right button down") << "press right" << "Pressed" << QStringList{"MouseDown"}
                                       << false;
    QTest::newRow("right press then move")
        << "press right; move 10 8 right" << "Hover" << QStringList{"MouseDown", "MouseMove"} << true;
    // The move comes with no button held and still ends Pressed, so the look has to be chosen
    // after MouseMove has been raised, from the Button value the host's handler leaves behind.
    QTest::newRow("host sets Button to 1")
        << "host-sets-button-1; move 10 8" << "Pressed" << QStringList{"MouseMove"} << true;
    // A release paints the resting look, not Hover, although the pointer is still over the
    // control. Click comes after MouseUp, and the timer the move started keeps running.
    QTest::newRow("release over the control")
        << "move 10 8; press; release" << "Normal"
        << QStringList{"MouseMove", "MouseDown", "MouseUp", "Click"} << true;
    QTest::newRow("release with State 1") << "state 1; press; release" << "Accented"
                                          << QStringList{"MouseDown", "MouseUp", "Click"} << false;
    // The move to x = 90 adds no event and paints nothing, so the button stays Pressed outside its
    // bounds until a tick finds the pointer gone, as the next row shows.
    QTest::newRow("dragged off: no move, look kept")
        << "press; move 10 8 left; move 90 8 left" << "Pressed"
        << QStringList{"MouseDown", "MouseMove"} << true;
    QTest::newRow("dragged off, then a tick")
        << "press; move 10 8 left; move 90 8 left; tick 90 8" << "Normal"
        << QStringList{"MouseDown", "MouseMove", "MouseOut"} << false;
    // The tick has already raised MouseOut and stopped the timer. Coming back with the left button
    // held paints Pressed without a new MouseDown, and the move starts the timer again.
    QTest::newRow("dragged back, left held")
        << "press; move 90 8 left; tick 90 8; move 10 8 left" << "Pressed"
        << QStringList{"MouseDown", "MouseOut", "MouseMove"} << true;
    QTest::newRow("tick inside") << "move 10 8; tick 10 8" << "Hover" << QStringList{"MouseMove"}
                                 << true;
    // x = 74 is the first point outside, since x = 73 still counts as inside. Leaving goes back to
    // the resting look that State chose, here Accented.
    QTest::newRow("tick outside") << "state 1; move 10 8; tick 74 8" << "Accented"
                                  << QStringList{"MouseMove", "MouseOut"} << false;
    // Disabling does not end the leave test: MouseOut is still raised, but the look it returns to
    // is Disabled.
    QTest::newRow("tick outside, disabled") << "move 10 8; disable; tick 74 8" << "Disabled"
                                            << QStringList{"MouseMove", "MouseOut"} << false;
    // Hiding neither repaints nor stops the timer. The next row relies on this: its tick at y =
    // 40, below the 17 pixel height, still raises MouseOut on the hidden control.
    QTest::newRow("hidden under the pointer keeps testing")
        << "move 10 8; hide" << "Hover" << QStringList{"MouseMove"} << true;
    QTest::newRow("hidden, then the pointer leaves")
        << "move 10 8; hide; tick 10 40" << "Normal" << QStringList{"MouseMove", "MouseOut"} << false;
    // Showing the control, like assigning its caption in the next row, paints the resting look
    // without raising MouseOut. The timer runs on, so the leave is still to be found by a tick.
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

// The control's own rectangle, edges included, and the points one pixel beyond each edge: the
// bounds a move and a tick of the leave test both judge by.
void TestXpCmdButton::boundRows()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    QTest::newRow("left edge x = 0") << QPoint(0, 8) << true;
    QTest::newRow("one left of it") << QPoint(-1, 8) << false;
    // Both far edges count as inside, one past the last pixel: with a width of 73 the pixels end
    // at 72 but x = 73 passes, and with a height of 17 the same holds for y = 17.
    QTest::newRow("x = W") << QPoint(73, 8) << true;
    QTest::newRow("one right of it") << QPoint(74, 8) << false;
    QTest::newRow("top edge y = 0") << QPoint(36, 0) << true;
    QTest::newRow("one above it") << QPoint(36, -1) << false;
    QTest::newRow("y = H") << QPoint(36, 17) << true;
    QTest::newRow("one below it") << QPoint(36, 18) << false;
}

void TestXpCmdButton::moveTestBounds_data()
{
    boundRows();
}

void TestXpCmdButton::moveTestBounds()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    Bench bench;
    Mouse::move(bench.button, at);
    // Outside the bounds the move is dropped without an event or a repaint; the timer check below
    // is the one result that is the same for both kinds of row.
    QCOMPARE(bench.events, inside ? QStringList{"MouseMove"} : QStringList());
    QCOMPARE(bench.look(), inside ? QStringLiteral("Hover") : QStringLiteral("Normal"));
    QVERIFY2(bench.timing(), "every move enables the timer, inside or not");
}

void TestXpCmdButton::leaveTestBounds_data()
{
    boundRows();
}

void TestXpCmdButton::leaveTestBounds()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    Bench bench;
    // Each row begins from a hovered control with its timer running. Clearing the events then
    // leaves just what the tick raises.
    Mouse::move(bench.button, QPointF(10, 8));
    bench.events.clear();
    // This puts the pointer somewhere without sending a move, so the tick has to look up the
    // position for itself.
    bench.pointer.placeOver(bench.button, at);
    // Calling the timer's handler directly runs one tick at once, with no wait for the interval.
    bench.button->Timer1_Timer();
    QCOMPARE(bench.events, inside ? QStringList() : QStringList{"MouseOut"});
    QCOMPARE(bench.look(), inside ? QStringLiteral("Hover") : QStringLiteral("Normal"));
    // An outside tick stops the timer. An inside one leaves it running here because it is the
    // first tick since the move, and stopping takes two.
    QCOMPARE(bench.timing(), inside);
}

// The pointer stands still over the control: two ticks in a row find it inside with nothing
// between them, and the test stops polling, the hover look kept.
void TestXpCmdButton::restingPointerStopsTheTimer()
{
    Bench bench;
    play(bench, "move 10 8; tick 10 8");
    QVERIFY2(bench.timing(), "one tick after a move, the pointer may still be moving");
    // This is the second tick in a row to find the pointer inside with nothing between, and it is
    // the one that stops the polling.
    play(bench, "tick 10 8");
    QVERIFY(!bench.timing());
    QCOMPARE(bench.look(), QStringLiteral("Hover"));
    // Coming to rest is not a leave: the one event is still the script's own move.
    QCOMPARE(bench.events, QStringList{"MouseMove"});
    // A move over the control starts it again at once.
    play(bench, "move 11 8");
    QVERIFY(bench.timing());
}

// Over another client's window raised over ours, or grabbed away by another client, the pointer
// can move without the program hearing of it: the test keeps polling, and sees it go.
void TestXpCmdButton::pointerNotHeardOfIsPolled()
{
    Bench bench;
    play(bench, "move 10 8");
    // With this off, silence no longer proves that the pointer stands still. The three ticks that
    // follow are one more than would otherwise bring the test to rest.
    bench.pointer.everyMove = false;
    play(bench, "tick 10 8; tick 10 8; tick 10 8");
    QVERIFY(bench.timing());
    bench.events.clear();
    play(bench, "tick 10 40");
    QCOMPARE(bench.events, QStringList{"MouseOut"});
    QCOMPARE(bench.look(), QStringLiteral("Normal"));
}

// Whatever may take the pointer off a control whose test is resting wakes the test, so that it
// still finds the pointer gone at its next tick. Nothing else does.
void TestXpCmdButton::restingTestWakes_data()
{
    // These names are matched one by one in restingTestWakes(). A new row needs its own branch
    // there, because a name that matches none sends nothing, and a row expecting no wake would
    // then pass without testing anything.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("wakes");
    QTest::newRow("pointer moved elsewhere in the window") << "window move" << true;
    QTest::newRow("pointer left the window") << "window leave" << true;
    QTest::newRow("window deactivated") << "deactivate" << true;
    QTest::newRow("a window of ours raised over it") << "raise window" << true;
    QTest::newRow("window moved under the pointer") << "move window" << true;
    QTest::newRow("control moved from under the pointer") << "move control" << true;
    QTest::newRow("window exposed") << "expose" << true;
    QTest::newRow("a press elsewhere") << "window press" << true;
    // These two rows guard the other side: if any event at all woke the test, it would hardly
    // rest, and neither a repaint nor a key takes the pointer off the control.
    QTest::newRow("control repainted") << "repaint" << false;
    QTest::newRow("a key typed") << "key" << false;
}

void TestXpCmdButton::restingTestWakes()
{
    QFETCH(QString, event);
    QFETCH(bool, wakes);
    Bench bench;
    play(bench, "move 10 8; tick 10 8; tick 10 8");
    // The timer has to be stopped before the event is sent, or finding it running afterwards would
    // prove nothing.
    QVERIFY(!bench.timing());

    // Pointer, leave and expose events are sent to the QWindow, where Qt brings them in ahead of
    // the widgets; the deactivation goes to the widget itself.
    QWindow *window = bench.window.windowHandle();
    const QPointF elsewhere(110, 50);
    // Held outside the branches so that the raised window stays up through the timing check and
    // the tick at the end; owned inside its branch, it would be gone before either.
    std::unique_ptr<QWidget> raised;
    if (event == QLatin1String("window move") || event == QLatin1String("window press")) {
        const bool press = event == QLatin1String("window press");
        // A move event carries no button of its own, so NoButton is passed for it, while the press
        // names the left button both as its cause and as held.
        QMouseEvent e(press ? QEvent::MouseButtonPress : QEvent::MouseMove, elsewhere,
                      window->mapToGlobal(elsewhere), press ? Qt::LeftButton : Qt::NoButton,
                      press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &e);
    } else if (event == QLatin1String("window leave")) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(window, &e);
    } else if (event == QLatin1String("deactivate")) {
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(&bench.window, &e);
    } else if (event == QLatin1String("raise window")) {
        raised = std::make_unique<QWidget>();
        raised->setGeometry(QRect(bench.window.geometry().topLeft(), QSize(200, 100)));
        raised->show();
    } else if (event == QLatin1String("move window")) {
        bench.window.move(bench.window.pos() + QPoint(40, 0));
    } else if (event == QLatin1String("move control")) {
        // 30 pixels down is more than the 17 pixel height, so the control's new place does not
        // overlap its old one.
        bench.button->move(bench.button->pos() + QPoint(0, 30));
    } else if (event == QLatin1String("expose")) {
        QExposeEvent e(QRegion(0, 0, 120, 60));
        QApplication::sendEvent(window, &e);
    } else if (event == QLatin1String("repaint")) {
        bench.button->repaint();
    } else if (event == QLatin1String("key")) {
        QTest::keyClick(bench.button, Qt::Key_A);
    }
    // Nothing waits or runs the event loop between the event and this check, so the wake has to
    // come while the event is being handled.
    QCOMPARE(bench.timing(), wakes);
    bench.events.clear();
    if (wakes) {
        // Its next tick finds the pointer gone, as before the test ever rested.
        play(bench, "tick 90 8");
        QCOMPARE(bench.events, QStringList{"MouseOut"});
        QCOMPARE(bench.look(), QStringLiteral("Normal"));
        QVERIFY(!bench.timing());
    }
}

// However often the resting test is ticked before anything happens, it waits for one wake, and
// that one wake starts it again.
void TestXpCmdButton::restingTicksAskOneWake()
{
    Bench bench;
    // The one instance is shared by the whole program, so the exact counts below also depend on
    // the benches of earlier tests leaving no wait behind.
    const PointerActivity &activity = PointerActivity::instance();
    play(bench, "move 10 8; tick 10 8; tick 10 8");
    QVERIFY(!bench.timing());
    QCOMPARE(activity.waiting(), std::size_t(1));
    // The handler is called by hand, since the stopped timer would not call it. Twenty more inside
    // ticks must neither add a wait nor start the timer.
    for (int i = 0; i < 20; ++i)
        bench.button->Timer1_Timer();
    QCOMPARE(activity.waiting(), std::size_t(1));
    QVERIFY(!bench.timing());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bench.window.windowHandle(), &leave);
    // A wake is used up when it comes: the count falls to 0, and the test has to rest again before
    // another is asked for.
    QCOMPARE(activity.waiting(), std::size_t(0));
    QVERIFY(bench.timing());
}

// A test that found the pointer gone and then rests again before its wake has come keeps that
// wake rather than asking another, and the wake still starts it.
void TestXpCmdButton::restingAgainKeepsTheWakeAsked()
{
    Bench bench;
    const PointerActivity &activity = PointerActivity::instance();
    // The second tick rests the test and asks for a wake. The tick at x = 90 raises MouseOut while
    // that wake is still waiting, and the last tick finds the pointer back inside and rests on the
    // same wake, so the count stays at 1.
    play(bench, "move 10 8; tick 10 8; tick 10 8; tick 90 8; tick 10 8");
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The list also shows that a tick finding the pointer back raises no MouseMove.
    QCOMPARE(bench.events, (QStringList{"MouseMove", "MouseOut"}));
    QVERIFY(!bench.timing());
    QCOMPARE(activity.waiting(), std::size_t(1));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bench.window.windowHandle(), &leave);
    QVERIFY(bench.timing());
    bench.events.clear();
    play(bench, "tick 90 8");
    QCOMPARE(bench.events, QStringList{"MouseOut"});
}

// A resting tick finds the pointer gone whatever put it off the control, even what the program
// hears nothing of at once: the pointer placed elsewhere, the control moved while hidden.
void TestXpCmdButton::restingTickFindsThePointerGone_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("pointer placed elsewhere") << "pointer";
    QTest::newRow("hidden control moved from under it") << "move hidden";
    QTest::newRow("hidden control resized from under it") << "shrink hidden";
}

void TestXpCmdButton::restingTickFindsThePointerGone()
{
    QFETCH(QString, change);
    Bench bench;
    // x = 70 is inside the 73 pixel width but outside the 40 that the shrinking row leaves. The
    // control is hidden first, and its test comes to rest while hidden.
    play(bench, "move 70 8; hide; tick 70 8; tick 70 8");
    QVERIFY(!bench.timing());
    // The extra ticks make sure that a test long at rest still looks at the pointer, not just one
    // that has freshly stopped.
    for (int i = 0; i < 3; ++i)
        bench.button->Timer1_Timer();
    bench.events.clear();

    if (change == QLatin1String("pointer"))
        bench.pointer.placeOver(bench.button, QPoint(90, 8));
    else if (change == QLatin1String("move hidden"))
        bench.button->move(bench.button->pos() + QPoint(0, 30));
    else if (change == QLatin1String("shrink hidden"))
        bench.button->resize(40, 17);
    // The tick must compare the pointer with the control's present place and size. After the move
    // 30 pixels down, for example, the unmoved pointer is at y = 8 - 30 = -22 in the control,
    // above its top edge.
    bench.button->Timer1_Timer();
    QCOMPARE(bench.events, QStringList{"MouseOut"});
    QCOMPARE(bench.look(), QStringLiteral("Normal"));
}

void TestXpCmdButton::labelMovesKeepTheLabelsCoordinates()
{
    Bench bench;
    bench.button->setCaption(QStringLiteral("Verifier"));
    auto *lbl = bench.button->findChild<Label *>(QStringLiteral("lbl"));
    // The label has to stand clear of the button's left edge, or the two sets of coordinates could
    // not be told apart. With x above 2, the label's point 1 would be above 3 in the button.
    QVERIFY(lbl->x() > 2);
    Mouse::move(lbl, QPointF(1, 2));
    QCOMPARE(bench.events, QStringList{"MouseMove"});
    // The event is the button's but the position is the label's own: (1, 2) is handed on without
    // adding the label's offset.
    QCOMPARE(bench.lastMove, QPointF(1, 2));
    QCOMPARE(bench.look(), QStringLiteral("Hover"));
}

void TestXpCmdButton::keysRaiseKeyEventsButNoClick()
{
    Bench bench;
    QTest::keyPress(bench.button, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(bench.button, Qt::Key_A, Qt::ShiftModifier);
    // QTest wraps the key in its modifier, so Shift (16) goes down first and comes up last. Shift
    // types no character and gets no KeyPress, and A gives 97, the lower-case letter, because
    // QTest supplies the key's plain character.
    QCOMPARE(bench.events,
             (QStringList{"KeyDown 16 1", "KeyDown 65 1", "KeyPress 97", "KeyUp 65", "KeyUp 16"}));
    bench.events.clear();
    // Space and Return, which press an ordinary Qt button or a dialog's default one, must give key
    // events here and no Click.
    QTest::keyClick(bench.button, Qt::Key_Space);
    QTest::keyClick(bench.button, Qt::Key_Return);
    QCOMPARE(bench.events, (QStringList{"KeyDown 32 0", "KeyPress 32", "KeyUp 32",
                                        "KeyDown 13 0", "KeyPress 13", "KeyUp 13"}));
}

void TestXpCmdButton::accessKeyRaisesClick()
{
    Bench bench;
    bench.button->setCaption(QStringLiteral("&Go"));
    // Qt matches shortcuts in the active window, so the key is sent after the activation has been
    // waited for.
    QApplication::setActiveWindow(&bench.window);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    // The key goes to the window and not to the button, so the click has to come through the
    // access key that the ampersand marks.
    QTest::keyClick(&bench.window, Qt::Key_G, Qt::AltModifier);
    QVERIFY(bench.events.contains("Click"));
}

void TestXpCmdButton::doubleClickRaisesOneClick()
{
    Bench bench;
    const QPointF at(36, 8);
    Mouse::press(bench.button, at);
    Mouse::release(bench.button, at);
    // Qt delivers the second press of a double click as a double click event in place of a press.
    // The button has seen the first press, so it raises no second MouseDown, and the release after
    // it gives MouseUp without Click.
    Mouse::doubleClick(bench.button, at);
    Mouse::release(bench.button, at);
    QCOMPARE(bench.events, (QStringList{"MouseDown", "MouseUp", "Click", "MouseUp"}));
}

// The main window hides the clicked button and shows the next in its place; a quick second
// click there comes as a double click with no press of its own before it.
void TestXpCmdButton::doubleClickBegunElsewhereIsAClick()
{
    Bench bench;
    // No press came to this button before, so the double click has to stand in for one: it paints
    // Pressed and raises MouseDown, and the release then completes a full click.
    Mouse::doubleClick(bench.button, QPointF(36, 8));
    QCOMPARE(bench.look(), QStringLiteral("Pressed"));
    Mouse::release(bench.button, QPointF(36, 8));
    QCOMPARE(bench.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
}

// The macro supplies main() with a QApplication. The .moc file is included below because the class
// and its Q_OBJECT are defined in this source file, not in a header.
QTEST_MAIN(TestXpCmdButton)
#include "test_xpcmdbutton.moc"
