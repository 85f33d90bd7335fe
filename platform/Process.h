#pragma once

// Event pumping and the end of the process. Tests hand in a subclass whose exit records the status
// instead of ending the test run.
class Process
{
public:
    virtual ~Process() = default;
    // Handles every pending event, then returns.
    virtual void processEvents();
    // Ends the program at once: no destructor, no further handler runs.
    [[noreturn]] virtual void exitNow(int status);
};
