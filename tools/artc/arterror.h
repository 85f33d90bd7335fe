// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A fault in a picture source, located the way compilers locate theirs so editors can jump to it.
struct ArtError
{
    std::string file;
    int line = 0;
    std::string message;

    std::string toString() const;
};
