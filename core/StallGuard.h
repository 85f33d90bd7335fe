// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

// Ends the process once the user-interface thread has handled no event for `limitMs`. A window
// system can hold that thread up for good: Qt's Wayland client waits, with no time limit, for
// the compositor to hand back a buffer before it paints the next size of a window, and a
// compositor that stops answering never does. Once armed, the guard beats on the user-interface
// thread and watches the beats from a thread of its own, which runs `end` when they stop.
//
// The watcher counts its own ticks rather than reading a clock, so that a process held stopped
// (SIGSTOP) as a whole does not count as stalled once it goes on. A tick is a wait of TickMs, or
// whatever a test hands in to script them; the beat is the QTimer child named "beat".
class StallGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int TickMs = 50;

    // Waits out one tick, on the watcher's thread.
    using Wait = std::function<void()>;

    StallGuard(int limitMs, std::function<void()> end, Wait waitTick = {});
    ~StallGuard() override;

    // Starts beating and watching, on the user-interface thread; a second call changes nothing.
    void arm();

private:
    void watch();

    const int m_limitTicks;
    const std::function<void()> m_end;
    const Wait m_waitTick;
    QTimer m_beat;
    std::atomic<unsigned> m_beats{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_watcher;
};
