// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs, once, the factory that presents the skinned controls to accessibility clients as
// the standard controls they stand for. Each control calls it when it is made.
void installControlsAccessibility();
