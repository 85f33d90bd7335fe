// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class StallGuard;

// Event pumping and the end of the process. Tests hand in a subclass whose exit records the status
// instead of ending the test run.
class Process
{
public:
    // Nothing of a stalled window system may hold the program on its way out for longer.
    static constexpr int StallLimitMs = 3000;

    Process();
    virtual ~Process();
    // Handles every pending event, then returns. The program pumps events by hand only on its way
    // out, so the first call also arms a StallGuard: should the window system stop answering
    // from then on, the process ends with status 0 after StallLimitMs, as the way out would.
    virtual void processEvents();
    // Ends the program at once: no destructor, no further handler runs.
    [[noreturn]] virtual void exitNow(int status);

private:
    std::unique_ptr<StallGuard> m_stallGuard;
};
