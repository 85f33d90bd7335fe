// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveForm1.h"
#include "Form1.h"
#include "InputBlocker.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// The main window for a keyboard player and a screen reader: access keys on the menu, whose
// texts are still read out as they are shown, and a named answer field.
class TestForm1Access : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuIsReadWithoutItsAccessKeys();
    void altMOpensTheMenu();
    void answerFieldIsNamed();
    void menuPressActsOnlyWhenAClickWould_data();
    void menuPressActsOnlyWhenAClickWould();
    void menuOpensOnlyWhenAClickWould_data();
    void menuOpensOnlyWhenAClickWould();

private:
    // Looked up afresh at each call, because every test has its own window. It relies on the menu
    // being the first entry of the bar.
    QMenu *menu() const { return m_game->form.menuBar()->actions().first()->menu(); }

    std::unique_ptr<ActiveForm1> m_game;
};

void TestForm1Access::init()
{
    m_game = std::make_unique<ActiveForm1>();
    // A failure here keeps the test itself from running, which matters because the tests send keys
    // and check the focus.
    QVERIFY(m_game->activate());
}

void TestForm1Access::cleanup()
{
    m_game.reset();
}

void TestForm1Access::menuIsReadWithoutItsAccessKeys()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_game->form.menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 1);
    // The accessible name drops the ampersand that the action's text contains.
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Menu"));
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu());
    QVERIFY(items);
    QCOMPARE(items->childCount(), 2);
    QCOMPARE(items->child(0)->text(QAccessible::Name), QStringLiteral("Scores"));
    QCOMPARE(items->child(1)->text(QAccessible::Name), QStringLiteral("Fermer"));
    const QList<QAction *> actions = menu()->actions();
    // The access key must survive in the text itself: "&Scores" yields Alt+S, though the name read
    // out is plain "Scores".
    QCOMPARE(QKeySequence::mnemonic(actions.at(0)->text()), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(QKeySequence::mnemonic(actions.at(1)->text()), QKeySequence(Qt::ALT | Qt::Key_F));
}

void TestForm1Access::altMOpensTheMenu()
{
    QLineEdit *field = m_game->form.answerField();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_M, Qt::AltModifier);
    // Retries while events run, since the menu need not be up as soon as the key has been sent.
    QTRY_VERIFY(menu()->isVisible());
    // The key opened the menu and typed nothing.
    QCOMPARE(field->text(), QString());
    QSignalSpy scores(&m_game->form, &Form1::scoresRequested);
    // Inside the open menu the letter alone is enough, without Alt.
    QTest::keyClick(menu(), Qt::Key_S);
    QCOMPARE(scores.count(), 1);
    QTRY_VERIFY(!menu()->isVisible());
}

void TestForm1Access::answerFieldIsNamed()
{
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_game->form.answerField());
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    // The name has to say what the field is for; it is separate from the text typed in it.
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Réponse"));
}

// How the window is closed to the user when the press arrives: not at all, by a modal message box,
// or by the InputBlocker. Declared as a metatype so that it can travel through the test data
// columns.
enum class Shut { Not, ByABox, ToInput };
Q_DECLARE_METATYPE(Shut)

// A screen reader's press of "Scores" or "Fermer" does what a click on the item does at that
// moment: nothing while a box is open over the window or while it shrinks (shut to input).
void TestForm1Access::menuPressActsOnlyWhenAClickWould_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<Shut>("shut");
    // Two items in three states give six rows. The number is the item's position in the menu, 0
    // for "Scores" and 1 for "Fermer".
    for (int item : {0, 1}) {
        const char *name = item == 0 ? "Scores" : "Fermer";
        QTest::addRow("%s", name) << item << Shut::Not;
        QTest::addRow("%s under a box", name) << item << Shut::ByABox;
        QTest::addRow("%s in a window shut to input", name) << item << Shut::ToInput;
    }
}

void TestForm1Access::menuPressActsOnlyWhenAClickWould()
{
    QFETCH(int, item);
    QFETCH(Shut, shut);
    Form1 &form = m_game->form;
    QSignalSpy scores(&form, &Form1::scoresRequested);
    QSignalSpy quit(&form, &Form1::quitRequested);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(menu())->child(item);
    QVERIFY(entry && entry->actionInterface());
    const auto press = [entry] {
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // Built in every case, but it shuts the window only once block() is called.
    InputBlocker blocker(form);
    if (shut == Shut::ByABox) {
        QMessageBox box(&form);
        box.setWindowModality(Qt::WindowModal);
        // exec() does not return until the box closes, so the press is queued beforehand and runs
        // inside the box's own event loop. Accepting the box then lets exec() return.
        QTimer::singleShot(0, &box, [&] {
            press();
            box.accept();
        });
        box.exec();
    } else {
        if (shut == Shut::ToInput)
            blocker.block();
        press();
    }
    // Both signals are checked in every row: with item 1 and an open window, quit must count 1 and
    // scores 0; in a shut window both stay at 0.
    const int acted = shut == Shut::Not ? 1 : 0;
    QCOMPARE(int(scores.count()), item == 0 ? acted : 0);
    QCOMPARE(int(quit.count()), item == 1 ? acted : 0);
}

// The screen reader's "show menu" on the menu bar's « Menu ».
void TestForm1Access::menuOpensOnlyWhenAClickWould_data()
{
    QTest::addColumn<Shut>("shut");
    QTest::newRow("open") << Shut::Not;
    QTest::newRow("under a box") << Shut::ByABox;
    QTest::newRow("in a window shut to input") << Shut::ToInput;
}

void TestForm1Access::menuOpensOnlyWhenAClickWould()
{
    QFETCH(Shut, shut);
    Form1 &form = m_game->form;
    QAccessibleInterface *title =
        QAccessible::queryAccessibleInterface(form.menuBar())->child(0);
    QVERIFY(title && title->actionInterface());
    // The entry offers opening its menu as its one action, so there is no separate press to cover.
    QCOMPARE(title->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::showMenuAction()});
    // Stays false if showMenu never runs, which makes the "open" row fail instead of passing
    // unnoticed.
    bool openAfterwards = false;
    const auto showMenu = [&] {
        title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        // Gives a menu that opens late the time to appear. Without the wait, the shut rows could
        // pass just because it was not up yet.
        QTest::qWait(50);
        // Read before the menu is closed; the close keeps an open popup from staying over the box
        // or into the end of the test.
        openAfterwards = menu()->isVisible();
        menu()->close();
    };
    InputBlocker blocker(form);
    if (shut == Shut::ByABox) {
        QMessageBox box(&form);
        box.setWindowModality(Qt::WindowModal);
        // As with the item presses, this has to be queued before exec() so that it runs while the
        // box is open.
        QTimer::singleShot(0, &box, [&] {
            showMenu();
            box.accept();
        });
        box.exec();
    } else {
        if (shut == Shut::ToInput)
            blocker.block();
        showMenu();
    }
    // Just one of the three states may leave the menu open: the window that is not shut.
    QCOMPARE(openAfterwards, shut == Shut::Not);
}

QTEST_MAIN(TestForm1Access)
#include "test_form1access.moc"
