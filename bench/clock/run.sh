#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the clock probe on a private X server with openbox, as the game runs.
#   run.sh <tick_probe>
set -euo pipefail
source "$(dirname "$0")/../../tests/e2e/x11.sh"
x11_start
"$@"
