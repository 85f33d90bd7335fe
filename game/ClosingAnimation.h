// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class OuterSize;
class Process;

// The way out of the game: the main window shrinks away, height first and then width, and the
// program ends. Every step first lets the pending events through, so the window goes on painting,
// the clock goes on ticking and the scores window goes on answering while the window shrinks; the
// player's keys and clicks on the shrinking window are kept away from it from the first close
// request on (see started()).
class ClosingAnimation : public QObject
{
    Q_OBJECT
public:
    // Twips taken off a side at each step.
    static constexpr int Step = 10;
    // A side that is no longer greater than this has gone.
    static constexpr int Gone = 11;
    // The height the window is flattened to between the two phases.
    static constexpr int FlatHeight = 30;

    ClosingAnimation(OuterSize &window, Process &process, QObject *parent = nullptr);

    // The main window's unload handler. It refuses the toolkit's close, so that the window stays
    // up until the animation ends the program, and the first request starts the animation as
    // soon as the close event has been handled. A later request finds it under way and changes
    // nothing.
    void unload(bool &cancel);
    bool isRunning() const { return m_running; }

    // The animation alone, then the end of the process with status 0; it does not come back.
    void run();

signals:
    // The first close request has been refused and the animation is on its way: from here on the
    // window is leaving, and the player's input must no longer play a game in it.
    void started();

private:
    // Takes Step twips off one side at a time, height or width, until it has gone.
    void shrink(int (OuterSize::*side)() const, void (OuterSize::*setSide)(int));

    OuterSize &m_window;
    Process &m_process;
    bool m_running = false;
};
