// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A periodic clock whose ticks keep to the clock they are counted on: the n-th tick falls due n
// intervals after the timer was started, however late the one before it was delivered. Qt's own
// repeating timer may fire each tick up to 5 % off its interval and counts each interval from the
// last tick, so a minute of it can be a second off.
class PeriodicTimer : public QObject
{
    Q_OBJECT
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;
    // Defaults to the system's monotonic clock.
    explicit PeriodicTimer(Clock clock = {}, QObject *parent = nullptr);

    void setInterval(int milliseconds) { m_interval = milliseconds; }
    int interval() const { return m_interval; }
    bool isActive() const { return m_active; }

    // Can be called from a tick's own handler.
    void start();
    void stop();

    // Delivers every tick that has fallen due on the clock, then waits for the next one. The
    // timer calls it when it wakes; a test that scripts the clock calls it after moving it.
    void deliverDueTicks();

signals:
    void timeout();

private:
    void waitForNextTick();

    Clock m_clock;
    QTimer m_wakeUp;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_nextTick = 0;
};
