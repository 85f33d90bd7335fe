// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceAnswer.h"

// Numbers an answer's parts for loops; part() treats every other index as the colour code, whereas
// partName() needs 0 to 3.
const QString &FaceAnswer::part(int index) const
{
    switch (index) {
    case 0: return eyes;
    case 1: return nose;
    case 2: return mouth;
    default: return code;
    }
}

const char *FaceAnswer::partName(int index)
{
    static const char *const names[Parts] = {"eyes", "nose", "mouth", "colour"};
    return names[index];
}
