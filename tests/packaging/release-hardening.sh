#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as the release preset builds it (`make run`) is hardened with dpkg-buildflags' flags.
#   release-hardening.sh <source folder>
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ cmake -S "$src" --preset release -B "$work" && cmake --build "$work" --target mirthwick -j 4; } \
  >"$work/build.log" 2>&1 || { tail -n 20 "$work/build.log" >&2; echo "FAIL: the release build failed" >&2; exit 1; }
bash "$(dirname "$0")/hardening.sh" "$work/app/mirthwick"
