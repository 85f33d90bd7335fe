/*
 * Runs pending Qt events, and ends the process after flushing C output streams.
 */
#include "Process.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void Process::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Process::exitNow(int status)
{
    // _Exit need not write out buffered streams, so this comes first.
    std::fflush(nullptr);
    std::_Exit(status);
}
