// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodicTimer.h"

#include <QTest>

class TestPeriodicTimer : public QObject
{
    Q_OBJECT
private slots:
    void periodicTimerWakesOnItsOwn();
    void periodicTimerStopsFromItsOwnTick();
};

// On the real clock, in a real event loop: the timer wakes itself up. How many ticks fall due
// when is checked against a scripted clock, here and in the main window's tests.
void TestPeriodicTimer::periodicTimerWakesOnItsOwn()
{
    PeriodicTimer timer;
    timer.setInterval(10);
    int ticks = 0;
    connect(&timer, &PeriodicTimer::timeout, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    timer.start();
    QVERIFY(timer.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 20000);
    QVERIFY(!timer.isActive());
    QTest::qWait(50);
    QCOMPARE(ticks, 3);
}

// Ticks held up for five intervals are delivered one by one, and a handler that stops the timer
// stops the ones still owed too; started again, it counts from the new start.
void TestPeriodicTimer::periodicTimerStopsFromItsOwnTick()
{
    qint64 now = 700;
    PeriodicTimer timer([&now] { return now; });
    timer.setInterval(1000);
    int ticks = 0;
    connect(&timer, &PeriodicTimer::timeout, [&] {
        if (++ticks == 2)
            timer.stop();
    });
    timer.start();
    now += 5000;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 2);
    timer.start();
    now += 999;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 2);
    now += 1;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 3);
}

QTEST_GUILESS_MAIN(TestPeriodicTimer)
#include "test_periodictimer.moc"
