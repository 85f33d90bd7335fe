// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputBlocker.h"
#include "SkinnedControl.h"
#include "xpcmdbutton.h"
#include "xpgroupbox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

// The skinned controls as an accessibility client sees them, asked in process.
class TestControlsAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function, and for each row of a table.
    // The tests may therefore hide, disable or rename the controls without putting them back.
    void init();
    void cleanup();
    void buttonIsAPushButtonNamedByItsCaption();
    void pressActionRaisesClick();
    void hiddenButtonsAreNotShown();
    void pressUnderAModalBoxDoesNothing_data();
    void pressUnderAModalBoxDoesNothing();
    void pressInAWindowShutToInputDoesNothing();
    void everyActionOfTheControls();
    void groupBoxIsAGroupingNamedByItsCaption();
    void nameComesFromTheCaptionUnlessGiven_data();
    void nameComesFromTheCaptionUnlessGiven();

private:
    // The window owns the controls below through Qt's parent chain; these pointers are valid only
    // between init and cleanup.
    QWidget *m_window = nullptr;
    xpgroupbox *m_box = nullptr;
    xpcmdbutton *m_first = nullptr;
    xpcmdbutton *m_second = nullptr;
    QLineEdit *m_field = nullptr;
};

void TestControlsAccessibility::init()
{
    m_window = new QWidget;
    m_window->resize(140, 170);
    m_box = new xpgroupbox(m_window);
    m_box->setGeometry(8, 0, 105, 153);
    m_box->setCaption(QStringLiteral("Smiley"));
    // The field, the first button and the second are created in this order, and the group box test
    // expects the accessible children in the same order.
    m_field = new QLineEdit(m_box);
    m_field->setGeometry(16, 96, 73, 19);
    m_first = new xpcmdbutton(m_box);
    m_first->setGeometry(16, 120, 73, 17);
    m_first->setCaption(QStringLiteral("Démarrer"));
    m_second = new xpcmdbutton(m_box);
    // Both buttons share one place and only one is on view at a time. Hiding the second explicitly
    // before the window is shown keeps it hidden when show() reaches the children.
    m_second->setGeometry(16, 120, 73, 17);
    m_second->setCaption(QStringLiteral("Verifier"));
    m_second->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestControlsAccessibility::cleanup()
{
    // Deletes the frame, the field and both buttons with it, so they must not be deleted on their
    // own.
    delete m_window;
}

void TestControlsAccessibility::buttonIsAPushButtonNamedByItsCaption()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_first);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Démarrer"));
    QCOMPARE(button->childCount(), 0);
    // The interface asked for earlier is used again on purpose: it has to read the caption at each
    // request and not keep the name it first gave.
    m_first->setCaption(QStringLiteral("Verifier"));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Verifier"));
}

void TestControlsAccessibility::pressActionRaisesClick()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_first);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    // Press is the only action listed, so a client is not offered a focus action either.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy clicks(m_first, &xpcmdbutton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    // A disabled button cannot be pressed, by the mouse or by a screen reader.
    m_first->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The count is still the one from the first press: doAction on the disabled button raised no
    // Click.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(button->state().disabled);
}

void TestControlsAccessibility::hiddenButtonsAreNotShown()
{
    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(m_first);
    QAccessibleInterface *second = QAccessible::queryAccessibleInterface(m_second);
    // The same two interfaces are asked before and after the swap, so the state must come from the
    // widget at the time of asking.
    QVERIFY(!first->state().invisible);
    QVERIFY(second->state().invisible);
    m_first->hide();
    m_second->show();
    QVERIFY(first->state().invisible);
    QVERIFY(!second->state().invisible);
}

// A modal box is open over the window: a press on the button on view reaches nothing, as a click
// would not; once the box is gone, the press acts again.
void TestControlsAccessibility::pressUnderAModalBoxDoesNothing_data()
{
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::addColumn<bool>("owned");
    // A window-modal box needs a parent to know which window it blocks, whereas an
    // application-modal one blocks the others without a parent. That is what the owned column is
    // for.
    QTest::newRow("modal to the window") << Qt::WindowModal << true;
    QTest::newRow("modal to the program") << Qt::ApplicationModal << false;
}

void TestControlsAccessibility::pressUnderAModalBoxDoesNothing()
{
    QFETCH(Qt::WindowModality, modality);
    QFETCH(bool, owned);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(m_first)->actionInterface();
    QSignalSpy clicks(m_first, &xpcmdbutton::Click);
    QMessageBox box(owned ? m_window : nullptr);
    box.setWindowModality(modality);
    box.setText(QStringLiteral("Bien"));
    // Starts at -1 so that a timer that never fired is not mistaken for a press that raised no
    // click.
    int underTheBox = -1;
    // exec() does not return until the box closes, so the press has to come from a timer fired by
    // the box's own event loop.
    QTimer::singleShot(0, &box, [&] {
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The count is only noted here and compared after exec(). A failing QCOMPARE would return
        // from the lambda before accept() and leave the box open.
        underTheBox = int(clicks.count());
        box.accept();
    });
    box.exec();
    QCOMPARE(underTheBox, 0);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // One click in all: the press made under the box was dropped, not saved up and delivered once
    // the box had closed.
    QCOMPARE(clicks.count(), 1);
}

// From the moment the window is shut to keys and clicks (as it is while it shrinks away), a press
// reaches none of its buttons.
void TestControlsAccessibility::pressInAWindowShutToInputDoesNothing()
{
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(m_first)->actionInterface();
    QSignalSpy clicks(m_first, &xpcmdbutton::Click);
    // Creating the blocker shuts nothing yet. The press just below still counts, and only block()
    // stops the next one.
    InputBlocker blocker(*m_window);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    blocker.block();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    // Another window is not shut by it.
    QWidget other;
    // This button sits in a window of its own while the blocker is still active, so its press must
    // get through.
    auto *button = new xpcmdbutton(&other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QSignalSpy otherClicks(button, &xpcmdbutton::Click);
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(otherClicks.count(), 1);
}

// Every action that the controls offer an accessibility client, and what each does: the button has
// its press alone (taken above), the frame none at all.
void TestControlsAccessibility::everyActionOfTheControls()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_first);
    QCOMPARE(button->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy clicks(m_first, &xpcmdbutton::Click);
    // Actions the button does not offer do nothing.
    for (const QString &other :
         {QAccessibleActionInterface::setFocusAction(), QAccessibleActionInterface::toggleAction(),
          QAccessibleActionInterface::showMenuAction(), QStringLiteral("click")})
        button->actionInterface()->doAction(other);
    // A name that is not offered must be ignored and not taken for a press; the plain word "click"
    // is among those tried.
    QCOMPARE(clicks.count(), 0);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_box);
    // The frame may have no action interface or one with an empty list; both count as offering
    // nothing.
    QCOMPARE(box->actionInterface() ? box->actionInterface()->actionNames() : QStringList(),
             QStringList());
}

void TestControlsAccessibility::groupBoxIsAGroupingNamedByItsCaption()
{
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::Grouping);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Smiley"));
    // The controls placed in the frame are its children; its caption label is not.
    QCOMPARE(box->childCount(), 3);
    QList<QObject *> children;
    for (int i = 0; i < box->childCount(); ++i) {
        // Collects the widgets behind the interfaces so that their order can be compared, and
        // checks that indexOfChild undoes child for each position.
        children << box->child(i)->object();
        QCOMPARE(box->indexOfChild(box->child(i)), i);
    }
    // The second button is hidden and still counts as a child; a client learns that it is out of
    // sight from its state.
    QCOMPARE(children, (QList<QObject *>{m_field, m_first, m_second}));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_first)->parent(), box);
}

// The main function and the moc include need only the class declaration, so the two members
// defined below may follow them.
QTEST_MAIN(TestControlsAccessibility)
#include "test_controlsaccessibility.moc"

void TestControlsAccessibility::nameComesFromTheCaptionUnlessGiven_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("caption");
    // An empty text in this column means that no accessible name is given, and the name expected
    // is then drawn from the caption.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");

    // The button's ampersand marks its access key; the frame draws its caption as it stands.
    QTest::newRow("button, access key") << true << "&Démarrer" << "" << "Démarrer";
    QTest::newRow("frame, ampersand") << false << "Nez & yeux" << "" << "Nez & yeux";
    // A name given replaces the caption altogether: "&Démarrer" with "Commencer" reads as
    // "Commencer".
    QTest::newRow("button, name given") << true << "&Démarrer" << "Commencer" << "Commencer";
    QTest::newRow("frame, name given") << false << "Smiley" << "Visage" << "Visage";
}

void TestControlsAccessibility::nameComesFromTheCaptionUnlessGiven()
{
    QFETCH(bool, button);
    QFETCH(QString, caption);
    QFETCH(QString, given);
    QFETCH(QString, name);

    // The two classes are different types, so one side is cast to their common base and the other
    // converts to it. The rest of the test then runs alike for button and frame.
    SkinnedControl *control = button ? static_cast<SkinnedControl *>(m_first) : m_box;
    control->setCaption(caption);
    // This is called even for an empty name, so the rows without one also show that setting an
    // empty name leaves the caption in use.
    control->setAccessibleName(given);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
}
