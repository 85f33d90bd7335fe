// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <memory>

// A font assigned by reference: the controls hand on the very object they were given, so two
// controls given one font share it, as the layouts expect.
using FontRef = std::shared_ptr<QFont>;
