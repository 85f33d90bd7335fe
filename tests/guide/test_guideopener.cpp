// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGuide.h"
#include "FacePicture.h"
#include "Form1.h"
#include "GuideOpener.h"
#include "MessageRecorder.h"
#include "Process.h"
#include "ScriptedRandom.h"
#include "SettingsStore.h"
#include "Wiring.h"
#include "xpcmdbutton.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Drives a main window and its guide through F1, Escape and closing, and checks that a single
// guide is built on demand, then hidden and shown again. Fresh windows are made for every data
// row, and F1 goes to the active window, so activation has to be settled before each press. Two
// counters tell guides on view from guides that merely exist: after a close this one gives 0
// although the guide is still there.
int openGuides()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<FaceGuide *>(window) && window->isVisible())
            ++count;
    return count;
}

// Hidden guides count too, so a second guide built behind the first would show up here as 2.
int builtGuides()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<FaceGuide *>(window))
            ++count;
    return count;
}

} // namespace

// The main window and the guide, wired as the program wires them; F1 is pressed on whichever
// window is active, as a player presses it.
class TestGuideOpener : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builtOnlyOnTheFirstF1();
    void secondF1BringsTheSameGuideBack_data();
    void secondF1BringsTheSameGuideBack();
    void closes_data();
    void closes();
    void leavesTheGameRunning();
    void facePointsToIt();

private:
    void pressF1();

    // Declared before the store, which takes its path while the members are initialised. Both last
    // for the whole run, while the objects behind the pointers below are made anew for each row.
    QTemporaryDir m_config;
    SettingsStore m_store{m_config.path()};
    Process m_process;
    MessageRecorder *m_messages = nullptr;
    ScriptedRandom *m_random = nullptr;
    Form1 *m_form = nullptr;
    Wiring *m_wiring = nullptr;
    GuideOpener *m_opener = nullptr;
};

void TestGuideOpener::init()
{
    m_messages = new MessageRecorder;
    m_random = new ScriptedRandom;
    m_form = new Form1(*m_messages, *m_random);
    m_wiring = new Wiring(*m_form, {*m_messages, m_process, m_store});
    m_opener = &m_wiring->guide();
    m_form->show();
    m_form->activateWindow();
    // pressF1 needs an active window, so no test starts before the main window is one.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestGuideOpener::cleanup()
{
    // Taken down in the reverse order of init: the wiring was built on the form, and the form on
    // the random source and the messages.
    delete m_wiring;
    delete m_form;
    delete m_random;
    delete m_messages;
}

// A failed check in here leaves only this helper, not the test that called it, which goes on to
// its own checks.
void TestGuideOpener::pressF1()
{
    QWidget *active = QApplication::activeWindow();
    QVERIFY(active);
    QTest::keyClick(active, Qt::Key_F1);
}

void TestGuideOpener::builtOnlyOnTheFirstF1()
{
    QVERIFY(!m_opener->window());
    QCOMPARE(builtGuides(), 0);
    pressF1();
    FaceGuide *guide = m_opener->window();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Comment jouer"));
    QCOMPARE(guide->windowIcon().cacheKey(), m_form->windowIcon().cacheKey());
    // Two null icons would have equal cache keys as well, so the comparison above proves a shared
    // icon only together with this.
    QVERIFY(!guide->windowIcon().isNull());
    QCOMPARE(openGuides(), 1);
}

void TestGuideOpener::secondF1BringsTheSameGuideBack_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("fromGuide");
    QTest::newRow("open, F1 on the main window") << false << false;
    QTest::newRow("open, F1 on the guide") << false << true;
    QTest::newRow("minimised, F1 on the main window") << true << false;
}

void TestGuideOpener::secondF1BringsTheSameGuideBack()
{
    QFETCH(bool, minimise);
    QFETCH(bool, fromGuide);
    pressF1();
    FaceGuide *guide = m_opener->window();
    QVERIFY(guide);
    // The cast gives both branches one pointer type, as FaceGuide and Form1 convert to each other
    // in neither direction.
    QWidget *target = fromGuide ? static_cast<QWidget *>(guide) : m_form;
    if (minimise)
        guide->showMinimized();
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
    pressF1();
    QCOMPARE(m_opener->window(), guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isMinimized());
    // The same pointer from the opener would not rule out a stray second guide; the count does.
    QCOMPARE(builtGuides(), 1);
    QVERIFY(QTest::qWaitForWindowActive(guide));
}

void TestGuideOpener::closes_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

void TestGuideOpener::closes()
{
    QFETCH(bool, escape);
    pressF1();
    FaceGuide *guide = m_opener->window();
    QVERIFY(QTest::qWaitForWindowActive(guide));
    // Noted while the guide is open, to be compared after it has been closed and opened again.
    const QWindow *native = guide->windowHandle();
    const WId nativeId = guide->winId();
    // An ordinary key must leave the guide open, so that the Escape below closes it as Escape and
    // not as just any key.
    QTest::keyClick(guide, Qt::Key_A);
    QVERIFY(guide->isVisible());
    if (escape)
        QTest::keyClick(guide, Qt::Key_Escape);
    else
        guide->close();
    QVERIFY(!guide->isVisible());
    QCOMPARE(openGuides(), 0);
    // The main window is still there to press F1 on.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    pressF1();
    QCOMPARE(m_opener->window(), guide);
    QVERIFY(guide->isVisible());
    // It comes back in the window the system already had for it: a new one at every opening
    // would leave some of the window system's bookkeeping behind each time.
    QCOMPARE(guide->windowHandle(), native);
    // The same QWindow can be given a new native window underneath, so the system's identifier is
    // compared as well as the pointer.
    QCOMPARE(guide->winId(), nativeId);
}

// A reference, not a pause: with the guide open the clock still runs and nothing is modal.
void TestGuideOpener::leavesTheGameRunning()
{
    // Starts a game: the clock runs and button 2 replaces button 1 on view, the state that must
    // still hold once the guide is open.
    emit m_form->button(1)->Click();
    QVERIFY(m_form->clock().isActive());
    pressF1();
    FaceGuide *guide = m_opener->window();
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    // Looks at the whole application, where the check above asks the guide alone.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_form->clock().isActive());
    QCOMPARE(m_form->visibleButton(), 2);
    QVERIFY(m_messages->texts.isEmpty());
}

void TestGuideOpener::facePointsToIt()
{
    QCOMPARE(m_form->picture()->toolTip(), QStringLiteral("F1 : comment jouer"));
}

QTEST_MAIN(TestGuideOpener)
#include "test_guideopener.moc"
