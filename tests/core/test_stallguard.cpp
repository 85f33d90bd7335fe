// SPDX-License-Identifier: GPL-3.0-or-later
#include "StallGuard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// The watcher's ticks, handed out one by one by the test. With each tick the beat falls due: a
// timer event is posted to the guard's beat timer, as the event dispatcher posts one when its
// interval is up, so the beat comes only where the user-interface thread handles its events.
class ScriptedTicks
{
public:
    StallGuard::Wait wait()
    {
        return [this] {
            if (m_over)
                return;
            m_waiting.release();
            m_go.acquire();
        };
    }

    // Lets one tick pass once the watcher has looked at the beats of the one before; false if
    // it never came back for it.
    bool tick(QTimer &beat)
    {
        if (!settle())
            return false;
        m_settled = false;
        QCoreApplication::postEvent(&beat, new QTimerEvent(beat.timerId()));
        m_go.release();
        return true;
    }

    // Returns once the watcher has looked at the beats of the last tick and waits for the next;
    // false if it never does, as once it has ended the process. The time is a limit on the wait,
    // should that happen, and no measure.
    bool settle()
    {
        if (!m_settled)
            m_settled = m_waiting.tryAcquire(1, 30000);
        return m_settled;
    }

    // Lets the watcher run on to its end.
    void finish()
    {
        m_over = true;
        m_go.release();
    }

private:
    QSemaphore m_waiting, m_go;
    bool m_settled = false;
    std::atomic<bool> m_over{false};
};

QTimer &beatOf(StallGuard &guard)
{
    auto *beat = guard.findChild<QTimer *>(QStringLiteral("beat"));
    if (!beat)
        qFatal("the guard has no beat timer");
    return *beat;
}

} // namespace

// The guard against a window system that holds the user-interface thread up for good.
class TestStallGuard : public QObject
{
    Q_OBJECT
private slots:
    void endsOnceTheThreadHandlesNoEvents();
    void keepsStillWhileAModalLoopRuns();
};

void TestStallGuard::endsOnceTheThreadHandlesNoEvents()
{
    ScriptedTicks ticks;
    std::atomic<bool> ended{false};
    QSemaphore endRan;
    StallGuard guard(200, [&] {
        ended = true;
        endRan.release();
    }, ticks.wait());
    guard.arm();
    QCoreApplication::processEvents();
    // Held up as a blocked paint holds it: no event handled, however many ticks pass.
    const int limit = 200 / StallGuard::TickMs;
    for (int i = 1; i < limit; ++i)
        QVERIFY(ticks.tick(beatOf(guard)));
    QVERIFY(ticks.settle());
    QVERIFY(!ended);
    QVERIFY(ticks.tick(beatOf(guard)));
    // A limit on the wait, should the end never come; no measure of it.
    QVERIFY(endRan.tryAcquire(1, 30000));
    QVERIFY(ended);
    ticks.finish();
}

// A message box opened in the middle of the way out runs its own loop, and may stay up as long
// as the player likes: that is no stall.
void TestStallGuard::keepsStillWhileAModalLoopRuns()
{
    ScriptedTicks ticks;
    std::atomic<bool> ended{false};
    StallGuard guard(500, [&ended] { ended = true; }, ticks.wait());
    guard.arm();
    // Five times the limit passes while the box is up.
    const int passing = 5 * 500 / StallGuard::TickMs;
    QEventLoop box;
    int passed = 0;
    std::function<void()> next = [&] {
        if (ended || !ticks.tick(beatOf(guard)))
            return box.quit();
        if (++passed == passing)
            box.quit();
        else
            QMetaObject::invokeMethod(&box, next, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&box, next, Qt::QueuedConnection);
    box.exec();
    QVERIFY(!ended);
    QCOMPARE(passed, passing);
    QVERIFY(ticks.settle());
    QVERIFY(!ended);
    ticks.finish();
}

QTEST_GUILESS_MAIN(TestStallGuard)
#include "test_stallguard.moc"
