// SPDX-License-Identifier: GPL-3.0-or-later
#include "arterror.h"

// Joins file, line and message, leaving out a line not above 0.
std::string ArtError::toString() const
{
    if (line > 0)
        return file + ":" + std::to_string(line) + ": error: " + message;
    return file + ": error: " + message;
}
