// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveForm1.h"
#include "Form1.h"
#include "xpcmdbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What a key or a screen reader's press does to the stacked buttons of the main window: only the
// button on view, enabled, answers, and a key acts through the window, never as the control's
// own click. And the keyboard comes back from the menu to the answer field.
class TestForm1Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pressOnAButton_data();
    void pressOnAButton();
    void tabReachesTheButtonOnView();
    void menuLeftAsTheWindowLosesTheKeyboard_data();
    void menuLeftAsTheWindowLosesTheKeyboard();

private:
    std::unique_ptr<ActiveForm1> m_game;
};

void TestForm1Keyboard::init()
{
    m_game = std::make_unique<ActiveForm1>();
    QVERIFY(m_game->activate());
}

void TestForm1Keyboard::cleanup()
{
    m_game.reset();
}

enum class Press { Space, Return, OtherKey, Accessibility };
enum class Which { OnView, Hidden, Disabled };
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Which)

void TestForm1Keyboard::pressOnAButton_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<Which>("which");
    QTest::addColumn<Press>("press");
    QTest::addColumn<bool>("acts");

    // In a game the button on view is "Verifier" for round 1, and a press grades it.
    for (const bool inGame : {false, true}) {
        const char *state = inGame ? "round 1" : "idle";
        const struct { const char *name; Press press; bool acts; } presses[] = {
            {"Space", Press::Space, true},
            {"Return", Press::Return, true},
            {"another key", Press::OtherKey, false},
            {"accessibility press", Press::Accessibility, true},
        };
        for (const auto &press : presses) {
            QTest::addRow("%s, %s on the button on view", state, press.name)
                << inGame << Which::OnView << press.press << press.acts;
            QTest::addRow("%s, %s on a hidden button", state, press.name)
                << inGame << Which::Hidden << press.press << false;
            QTest::addRow("%s, %s on the disabled button on view", state, press.name)
                << inGame << Which::Disabled << press.press << false;
        }
    }
}

void TestForm1Keyboard::pressOnAButton()
{
    QFETCH(bool, inGame);
    QFETCH(Which, which);
    QFETCH(Press, press);
    QFETCH(bool, acts);

    if (inGame)
        emit m_game->form.button(1)->Click();
    const int onView = m_game->form.visibleButton();
    QCOMPARE(onView, inGame ? 2 : 1);
    // The button the next check would show, hidden under the one on view.
    xpcmdbutton *button = m_game->form.button(which == Which::Hidden ? onView + 1 : onView);
    if (which == Which::Disabled)
        button->setEnabled(false);
    const auto results = m_game->form.state().RoundResults;
    const qsizetype messages = m_game->messages.texts.size();
    QSignalSpy clicks(button, &xpcmdbutton::Click);

    if (press == Press::Accessibility) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        if (which == Which::OnView) {
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
        }
        const Qt::Key key = press == Press::Space ? Qt::Key_Space
            : press == Press::Return              ? Qt::Key_Return
                                                  : Qt::Key_A;
        QTest::keyClick(button, key);
        // A key is no click of the control's own.
        QCOMPARE(clicks.count(), 0);
    }

    if (acts) {
        QCOMPARE(m_game->form.visibleButton(), onView + 1);
        QCOMPARE(m_game->messages.texts.size(), messages + (inGame ? 1 : 0));
        if (inGame)
            QVERIFY(!m_game->form.state().RoundResults.at(0).isEmpty());
    } else {
        QCOMPARE(m_game->form.visibleButton(), onView);
        QCOMPARE(m_game->messages.texts.size(), messages);
        QVERIFY(m_game->form.state().RoundResults == results);
        QCOMPARE(m_game->form.clock().isActive(), inGame);
    }
}

void TestForm1Keyboard::tabReachesTheButtonOnView()
{
    QVERIFY(m_game->form.answerField()->hasFocus());
    QTest::keyClick(m_game->form.answerField(), Qt::Key_Tab);
    QVERIFY(m_game->form.button(1)->hasFocus());
    QTest::keyClick(m_game->form.button(1), Qt::Key_Space);
    // The game has begun; the focus is back in the answer field and Tab finds "Verifier".
    QCOMPARE(m_game->form.visibleButton(), 2);
    QVERIFY(m_game->form.answerField()->hasFocus());
    QTest::keyClick(m_game->form.answerField(), Qt::Key_Tab);
    QVERIFY(m_game->form.button(2)->hasFocus());
}

void TestForm1Keyboard::menuLeftAsTheWindowLosesTheKeyboard_data()
{
    QTest::addColumn<int>("escapesBefore");
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("escapesAfter");

    // Alt+M, Escape closes the menu and leaves the menu bar taking the arrows, a second Escape
    // lets it go. Between them, the keyboard can leave the window and come back: under Wayland
    // the compositor moves it from the closed menu back to the window, late on a busy machine.
    QTest::newRow("Escape, Escape") << 2 << false << 0;
    QTest::newRow("Escape, the keyboard away and back") << 1 << true << 0;
    QTest::newRow("Escape, the keyboard away and back, Escape") << 1 << true << 1;
    QTest::newRow("Escape, Escape, the keyboard away and back") << 2 << true << 0;
}

void TestForm1Keyboard::menuLeftAsTheWindowLosesTheKeyboard()
{
    QFETCH(int, escapesBefore);
    QFETCH(bool, away);
    QFETCH(int, escapesAfter);

    // Through the window system, as a player's keys come: the menu's access key is a shortcut,
    // and a key goes to the open menu rather than to the widget that has the focus.
    QWindow *window = m_game->form.windowHandle();
    const auto escape = [window] {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : window, Qt::Key_Escape);
    };
    QLineEdit *field = m_game->form.answerField();
    QVERIFY(field->hasFocus());
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    for (int i = 0; i < escapesBefore; ++i)
        escape();
    QVERIFY(!QApplication::activePopupWidget());
    if (away) {
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!m_game->form.isActiveWindow());
        QVERIFY(m_game->activate());
    }
    for (int i = 0; i < escapesAfter; ++i)
        escape();

    // The answer field has the keyboard again, and Return on it starts the game.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(m_game->form.visibleButton(), 2);
}

QTEST_MAIN(TestForm1Keyboard)
#include "test_form1keyboard.moc"
