// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, --help and --version, answered before any application object exists:
// QApplication connects to the window system as it is built, and a terminal may have no display.
#pragma once

#include <optional>

// Prints the help or the version when the command line asks for it and gives the exit status;
// gives nothing when the game is to start. Every other argument (Qt's own, such as -platform xcb)
// is left for QApplication.
std::optional<int> answerCommandLine(int argc, char *argv[]);
