#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# links-no-gui.sh PROGRAM: fails if the program, a test of the logic on Qt Core alone, loads Qt
# Gui or Qt Widgets. ldd lists every library the loader would bring in, those that the program's
# libraries bring in themselves included.
set -euo pipefail
program=$1
libraries=$(ldd "$program") || { echo "FAIL: ldd cannot read $program" >&2; exit 1; }
grep -q 'libQt6Core\.so' <<<"$libraries" ||
  { echo "FAIL: $program does not load Qt Core; is it a Qt program at all?" >&2; exit 1; }
if gui=$(grep -E 'libQt6(Gui|Widgets|OpenGL|OpenGLWidgets)\.so' <<<"$libraries"); then
  echo "FAIL: $(basename "$program") links the GUI:" >&2
  echo "$gui" >&2
  exit 1
fi
echo "$(basename "$program"): Qt Core without Qt Gui or Widgets"
