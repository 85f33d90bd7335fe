#include "Fixtures.h"
#include "Form1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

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

private:
    QMenu *menu() const { return m_form->menuBar()->actions().first()->menu(); }

    MessageRecorder *m_messages = nullptr;
    ScriptedRandom *m_random = nullptr;
    Form1 *m_form = nullptr;
};

void TestForm1Access::init()
{
    m_messages = new MessageRecorder;
    m_random = new ScriptedRandom;
    m_form = new Form1(*m_messages, *m_random);
    m_form->show();
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestForm1Access::cleanup()
{
    delete m_form;
    delete m_random;
    delete m_messages;
}

void TestForm1Access::menuIsReadWithoutItsAccessKeys()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_form->menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Menu"));
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu());
    QVERIFY(items);
    QCOMPARE(items->childCount(), 2);
    QCOMPARE(items->child(0)->text(QAccessible::Name), QStringLiteral("Scores"));
    QCOMPARE(items->child(1)->text(QAccessible::Name), QStringLiteral("Fermer"));
    const QList<QAction *> actions = menu()->actions();
    QCOMPARE(QKeySequence::mnemonic(actions.at(0)->text()), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(QKeySequence::mnemonic(actions.at(1)->text()), QKeySequence(Qt::ALT | Qt::Key_F));
}

void TestForm1Access::altMOpensTheMenu()
{
    QLineEdit *field = m_form->answerField();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(menu()->isVisible());
    // The key opened the menu and typed nothing.
    QCOMPARE(field->text(), QString());
    QSignalSpy scores(m_form, &Form1::scoresRequested);
    QTest::keyClick(menu(), Qt::Key_S);
    QCOMPARE(scores.count(), 1);
    QTRY_VERIFY(!menu()->isVisible());
}

void TestForm1Access::answerFieldIsNamed()
{
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_form->answerField());
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Réponse"));
}

QTEST_MAIN(TestForm1Access)
#include "test_form1access.moc"
