// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGuide.h"
#include "Form1.h"
#include "GuideOpener.h"
#include "MessageBox.h"
#include "Process.h"
#include "ScriptedRandom.h"
#include "SettingsStore.h"
#include "Wiring.h"
#include "xpcmdbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// What the game looked like while its box waited, noted before anything is checked: a check that
// failed with the box still open would leave the verdict waiting for a player who never comes.
struct WhileTheBoxWaits
{
    bool boxUp = false;
    bool guideShown = false;
    bool guideActive = false;
    bool boxStillModal = false;
    bool gameKeptItsText = false;
    bool guideScrolled = false;
    bool guideClosed = false;
    bool boxActiveAgain = false;
    bool boxClosedByReturn = false;
    QRect guideFrame;
    QRect gameFrame;
};

} // namespace

// F1 while a verdict or the tally waits, with the program's real box, as a player presses it:
// through the window system's key path, where a modal box holds back the game window's keys.
class TestGuideOverBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f1OpensTheGuideWhileAVerdictWaits_data();
    void f1OpensTheGuideWhileAVerdictWaits();

private:
    QTemporaryDir m_config;
    SettingsStore m_store{m_config.path()};
    Process m_process;
    DialogMessageBox m_messages;
    ScriptedRandom m_random;
    Form1 *m_form = nullptr;
    Wiring *m_wiring = nullptr;
};

void TestGuideOverBox::init()
{
    m_form = new Form1(m_messages, m_random);
    m_wiring = new Wiring(*m_form, {m_messages, m_process, m_store});
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestGuideOverBox::cleanup()
{
    delete m_wiring;
    delete m_form;
}

void TestGuideOverBox::f1OpensTheGuideWhileAVerdictWaits_data()
{
    QTest::addColumn<bool>("guideOpenBefore");
    QTest::newRow("first F1") << false;
    QTest::newRow("guide opened and closed before") << true;
}

void TestGuideOverBox::f1OpensTheGuideWhileAVerdictWaits()
{
    QFETCH(bool, guideOpenBefore);
    GuideOpener &opener = m_wiring->guide();
    if (guideOpenBefore) {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_F1);
        QVERIFY(opener.window() && opener.window()->isVisible());
        opener.window()->close();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    emit m_form->button(1)->Click();
    QCOMPARE(m_form->visibleButton(), 2);
    m_form->answerField()->setText(QStringLiteral("faux"));

    WhileTheBoxWaits seen;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seen.boxUp = box && QTest::qWaitForWindowActive(box);
        if (!seen.boxUp) {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        QTest::keyClick(box->windowHandle(), Qt::Key_F1);
        FaceGuide *guide = opener.window();
        seen.guideShown = guide && guide->isVisible();
        if (seen.guideShown) {
            seen.guideActive = QTest::qWaitForWindowActive(guide);
            seen.guideFrame = guide->frameGeometry();
            seen.gameFrame = m_form->frameGeometry();
            seen.boxStillModal = QApplication::activeModalWidget() == box && box->isVisible();
            // The game window still takes no keys of its own.
            QTest::keyClick(m_form->windowHandle(), Qt::Key_X);
            seen.gameKeptItsText = m_form->answerField()->text() == QLatin1String("faux");
            // Read down to the end, and closed.
            QTest::keyClick(guide->windowHandle(), Qt::Key_PageDown);
            seen.guideScrolled = guide->scrollArea()->verticalScrollBar()->maximum() == 0
                || guide->scrollArea()->verticalScrollBar()->value() > 0;
            QTest::keyClick(guide->windowHandle(), Qt::Key_Escape);
            seen.guideClosed = !guide->isVisible();
            seen.boxActiveAgain = QTest::qWaitForWindowActive(box);
        }
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        seen.boxClosedByReturn = !box->isVisible();
        if (!seen.boxClosedByReturn)
            box->done(QMessageBox::Ok);
    });
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Return);

    QVERIFY(seen.boxUp);
    QVERIFY(seen.guideShown);
    QVERIFY(seen.guideActive);
    QVERIFY(seen.boxStillModal);
    QVERIFY(seen.gameKeptItsText);
    QVERIFY(seen.guideScrolled);
    QVERIFY(seen.guideClosed);
    QVERIFY(seen.boxActiveAgain);
    QVERIFY(seen.boxClosedByReturn);
    // Beside the game window, not over it.
    QVERIFY2(!seen.guideFrame.intersects(seen.gameFrame),
             qPrintable(QStringLiteral("guide %1,%2 %3x%4")
                            .arg(seen.guideFrame.x()).arg(seen.guideFrame.y())
                            .arg(seen.guideFrame.width()).arg(seen.guideFrame.height())));
    // The handler waited for the box, and then the game went on to the next round.
    QCOMPARE(m_form->state().RoundResults[0], QStringLiteral("0"));
    QCOMPARE(m_form->visibleButton(), 3);
}

QTEST_MAIN(TestGuideOverBox)
#include "test_guideoverbox.moc"
