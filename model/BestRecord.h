// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The main window's copy of the stored best record, as text, empty while nothing is stored.
struct BestRecord
{
    QString BestTime;
    QString BestScore;
};
