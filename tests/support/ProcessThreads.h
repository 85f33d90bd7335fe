// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>

// How many threads the test's process runs now: the tests of tall pictures look for Qt's painting
// threads, which the process keeps once they have started.
inline int processThreads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
