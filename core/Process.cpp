// SPDX-License-Identifier: GPL-3.0-or-later
#include "Process.h"

#include "StallGuard.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

Process::Process() = default;
Process::~Process() = default;

void Process::processEvents()
{
    if (!m_stallGuard) {
        // From the guard's own thread: no flush, which could wait on a lock that the stalled
        // thread holds.
        m_stallGuard = std::make_unique<StallGuard>(StallLimitMs, [] { std::_Exit(0); });
        m_stallGuard->arm();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Process::exitNow(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
