#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the closing benchmark on a private X server with openbox, whose frame and answers to every
# resize are part of what the animation costs.
#   run.sh <bench_closing> [runs]
set -euo pipefail
source "$(dirname "$0")/../../tests/e2e/x11.sh"
x11_start
"$@"
