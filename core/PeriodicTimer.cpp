// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodicTimer.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

qint64 monotonicMilliseconds()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed();
}

} // namespace

PeriodicTimer::PeriodicTimer(Clock clock, QObject *parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock(monotonicMilliseconds))
{
    m_wakeUp.setSingleShot(true);
    // To the millisecond: a coarse timer may wake up to 5 % of its wait early or late.
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &PeriodicTimer::deliverDueTicks);
}

void PeriodicTimer::start()
{
    m_active = true;
    m_nextTick = m_clock() + std::max(m_interval, 1);
    waitForNextTick();
}

void PeriodicTimer::stop()
{
    m_active = false;
    m_wakeUp.stop();
}

// A tick that was held up (a busy machine, a stopped process) is delivered late rather than
// lost, and the ones after it fall due on their own times again: the count of ticks stays the
// count of whole intervals since the start.
void PeriodicTimer::deliverDueTicks()
{
    while (m_active && m_clock() >= m_nextTick) {
        m_nextTick += std::max(m_interval, 1);
        emit timeout();
    }
    if (m_active)
        waitForNextTick();
}

void PeriodicTimer::waitForNextTick()
{
    m_wakeUp.start(int(std::clamp<qint64>(m_nextTick - m_clock(), 0, m_interval)));
}
