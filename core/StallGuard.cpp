// SPDX-License-Identifier: GPL-3.0-or-later
#include "StallGuard.h"

#include <algorithm>
#include <chrono>

namespace {

void sleepOneTick()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(StallGuard::TickMs));
}

} // namespace

// The limit becomes whole ticks, rounded down but at least one: 120 ms gives 2 ticks, 30 ms gives
// 1.
StallGuard::StallGuard(int limitMs, std::function<void()> end, Wait waitTick)
    : m_limitTicks(std::max(1, limitMs / TickMs)), m_end(std::move(end)),
      m_waitTick(waitTick ? std::move(waitTick) : Wait(sleepOneTick)), m_beat(this)
{
    m_beat.setObjectName(QStringLiteral("beat"));
    m_beat.setInterval(TickMs);
    connect(&m_beat, &QTimer::timeout, this, [this] { ++m_beats; });
}

StallGuard::~StallGuard()
{
    // watch() looks at this between waits, so the join can last for the rest of a tick.
    m_stopping = true;
    if (m_watcher.joinable())
        m_watcher.join();
}

void StallGuard::arm()
{
    // The thread stays joinable after watch() returns, so a guard that has fired is not armed
    // again.
    if (m_watcher.joinable())
        return;
    m_beat.start();
    m_watcher = std::thread(&StallGuard::watch, this);
}

void StallGuard::watch()
{
    unsigned seen = m_beats;
    int still = 0;
    while (!m_stopping) {
        m_waitTick();
        const unsigned now = m_beats;
        // Only a difference matters, so the counter may wrap round.
        still = now == seen ? still + 1 : 0;
        seen = now;
        if (still >= m_limitTicks) {
            m_end();
            return;
        }
    }
}
