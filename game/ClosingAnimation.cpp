#include "ClosingAnimation.h"

#include "OuterSize.h"
#include "Process.h"

ClosingAnimation::ClosingAnimation(OuterSize &window, Process &process)
    : m_window(window), m_process(process)
{
}

void ClosingAnimation::unload(bool &cancel)
{
    if (m_running) {
        cancel = true;
        return;
    }
    run();
}

void ClosingAnimation::run()
{
    m_running = true;
    shrinkHeight();
    m_window.setHeight(FlatHeight);
    shrinkWidth();
    m_process.exitNow(0);
}

// Every size is read from the window at the moment it is used: the window system may have
// rounded the last one to whole pixels or refused it, and the events let through may have
// changed it.
void ClosingAnimation::shrinkHeight()
{
    const int steps = m_window.height() / 2;
    for (int i = 1; i <= steps; ++i) {
        m_process.processEvents();
        m_window.setHeight(m_window.height() - Step);
        if (m_window.height() <= Gone)
            return;
    }
}

// Returns once the width has gone or the steps have run out; the process ends right after.
void ClosingAnimation::shrinkWidth()
{
    const int steps = m_window.width() / 2;
    for (int i = 1; i <= steps; ++i) {
        m_process.processEvents();
        m_window.setWidth(m_window.width() - Step);
        if (m_window.width() <= Gone)
            return;
    }
}
