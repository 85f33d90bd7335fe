// SPDX-License-Identifier: GPL-3.0-or-later
// Timer1 against a clock the test moves itself: how many seconds a game counts, whenever the
// timer happens to wake up, without waiting for the wall clock.
#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"
#include "xpcmdbutton.h"

#include <QLineEdit>
#include <QTest>

class TestForm1Clock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clockTicksOnWholeIntervals_data();
    void clockTicksOnWholeIntervals();
    void clockCountsThroughMessageBoxes();

private:
    // A wrong answer: every draw comes out as the plain smile.
    void checkRound(const QString &typed);

    MessageRecorder *m_messages = nullptr;
    ScriptedRandom *m_random = nullptr;
    qint64 m_now = 0;
    Form1 *m_form = nullptr;
};

void TestForm1Clock::init()
{
    m_messages = new MessageRecorder;
    m_random = new ScriptedRandom;
    // Anywhere on the clock: the first tick is one interval after the start, not on a whole second
    // of the clock.
    m_now = 12345;
    m_form = new Form1(*m_messages, *m_random, [this] { return m_now; });
}

void TestForm1Clock::cleanup()
{
    delete m_form;
    delete m_random;
    delete m_messages;
}

void TestForm1Clock::checkRound(const QString &typed)
{
    m_form->answerField()->setText(typed);
    emit m_form->button(m_form->visibleButton())->Click();
}

void TestForm1Clock::clockTicksOnWholeIntervals_data()
{
    // How far the clock moves before each wake-up of the timer, in milliseconds.
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("just before the first tick") << QList<int>{999} << "0";
    QTest::newRow("the first tick, one interval after the start") << QList<int>{1000} << "1";
    QTest::newRow("one every second") << QList<int>{1000, 1000, 1000, 1000} << "4";
    QTest::newRow("woken 5 % early") << QList<int>{950, 49} << "0";
    QTest::newRow("woken 5 % early, then on time") << QList<int>{950, 50} << "1";
    QTest::newRow("a late tick does not delay the next") << QList<int>{1053, 947} << "2";
    QTest::newRow("held up for 2.2 s, then on time") << QList<int>{3200, 800} << "4";
    QTest::newRow("late every time, a minute long") << QList<int>(60, 1040) << "62";
}

void TestForm1Clock::clockTicksOnWholeIntervals()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, seconds);
    emit m_form->button(1)->Click();
    for (int move : moves) {
        m_now += move;
        m_form->clock().deliverDueTicks();
    }
    QCOMPARE(m_form->state().ElapsedSeconds, seconds);
}

void TestForm1Clock::clockCountsThroughMessageBoxes()
{
    emit m_form->button(1)->Click();
    // Two and a half seconds go by while the first box is open; the clock goes on meanwhile.
    m_messages->onShow = [&](const QString &) {
        if (m_messages->texts.size() == 1) {
            m_now += 2500;
            m_form->clock().deliverDueTicks();
        }
    };
    for (int round = 1; round <= 10; ++round)
        checkRound(QStringLiteral("x"));
    QCOMPARE(m_form->state().ElapsedSeconds, QStringLiteral("2"));
    QCOMPARE(m_messages->texts.last(),
             QStringLiteral(" Vous avez 0 bonne(s) réponse(s) en 2 secondes"));
}

QTEST_MAIN(TestForm1Clock)
#include "test_form1clock.moc"
