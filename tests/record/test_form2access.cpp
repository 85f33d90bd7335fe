// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"
#include "Form2.h"
#include "ScoresOpener.h"
#include "SettingsStore.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTest>

// The scores window for a keyboard player and a screen reader: only its close box closes it (the
// window manager's close key reaches the same box), it is a dialog that says what it shows, and
// "Scores" brings it back from wherever the player put it.
class TestForm2Access : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escapeLeavesItOpen();
    void closeRequestUnloadsIt();
    void isADialogDescribedByItsSentence();
    void scoresBringsBackAMinimisedWindow();

private:
    ConfigFolder *m_folder = nullptr;
    SettingsStore *m_settings = nullptr;
    QWidget *m_mainWindow = nullptr;
    ScoresOpener *m_scores = nullptr;
};

void TestForm2Access::init()
{
    m_folder = new ConfigFolder;
    m_settings = new SettingsStore(m_folder->path());
    QVERIFY(m_settings->write(QStringLiteral("Ostvar"), QStringLiteral("mirthwick"),
                              {{QStringLiteral("time"), QStringLiteral("35")},
                               {QStringLiteral("score"), QStringLiteral("8")}}));
    m_mainWindow = new QWidget;
    m_scores = new ScoresOpener(*m_settings, m_mainWindow);
    m_scores->open();
    QVERIFY(m_scores->window());
    QVERIFY(QTest::qWaitForWindowExposed(m_scores->window()));
}

void TestForm2Access::cleanup()
{
    delete m_scores;
    delete m_mainWindow;
    delete m_settings;
    delete m_folder;
}

void TestForm2Access::escapeLeavesItOpen()
{
    QPointer<Form2> form2 = m_scores->window();
    QApplication::setActiveWindow(form2);
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QTest::keyClick(form2, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!form2.isNull());
    QVERIFY(form2->isVisible());
    QCOMPARE(m_scores->window(), form2.data());
}

void TestForm2Access::closeRequestUnloadsIt()
{
    QPointer<Form2> form2 = m_scores->window();
    // What the close box, or the window manager's close key, sends.
    QVERIFY(form2->close());
    // Closed means unloaded: the next "Scores" loads a new window.
    QTRY_VERIFY(form2.isNull());
}

void TestForm2Access::isADialogDescribedByItsSentence()
{
    Form2 *form2 = m_scores->window();
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(form2);
    QVERIFY(dialog);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Mirthwick"));
    QCOMPARE(dialog->text(QAccessible::Description),
             QStringLiteral("Votre meilleur score est de 8 smileys trouvés en 35 secondes"));
    QCOMPARE(dialog->text(QAccessible::Description), form2->label1()->text());
}

void TestForm2Access::scoresBringsBackAMinimisedWindow()
{
    Form2 *form2 = m_scores->window();
    form2->showMinimized();
    QVERIFY(form2->isMinimized());
    m_scores->open();
    QCOMPARE(m_scores->window(), form2);
    QVERIFY(!form2->isMinimized());
    QVERIFY(form2->isVisible());
}

QTEST_MAIN(TestForm2Access)
#include "test_form2access.moc"
