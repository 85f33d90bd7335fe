#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build tree and runs lintian over it, as a distribution would
# before taking it: any error or warning fails (the notes at info level are printed, not counted).
#   lintian.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
deb=$(ls "$work"/mirthwick_*.deb)
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
if [[ $status -ne 0 ]] || grep -q '^[EW]: ' "$work/lintian.log"; then
  echo "FAIL: lintian found errors or warnings in $(basename "$deb")" >&2
  exit 1
fi
echo "lintian: no error or warning in $(basename "$deb")"
