// SPDX-License-Identifier: GPL-3.0-or-later
#include "StallGuard.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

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
    std::atomic<bool> ended{false};
    StallGuard guard(200, [&ended] { ended = true; });
    guard.arm();
    QCoreApplication::processEvents();
    // Held up as a blocked paint holds it: no event handled, however long it takes.
    QElapsedTimer waited;
    waited.start();
    while (!ended && waited.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QVERIFY(ended);
}

// A message box opened in the middle of the way out runs its own loop, and may stay up as long
// as the player likes: that is no stall.
void TestStallGuard::keepsStillWhileAModalLoopRuns()
{
    std::atomic<bool> ended{false};
    StallGuard guard(500, [&ended] { ended = true; });
    guard.arm();
    QEventLoop box;
    QTimer::singleShot(2500, &box, &QEventLoop::quit);
    box.exec();
    QVERIFY(!ended);
}

QTEST_MAIN(TestStallGuard)
#include "test_stallguard.moc"
