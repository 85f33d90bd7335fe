#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer and end in a terminal with no display, where building the
# application would fail to reach a window system; both manual pages list every option --help names.
#   command-line.sh <mirthwick> <version> <manual page sources...>
set -uo pipefail
game=$1 version=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
# No display of either kind, and the X11 plugin forced: a window-system connection would fail.
run() { timeout 10 env -i PATH=/usr/bin:/bin HOME=/nonexistent QT_QPA_PLATFORM=xcb "$game" "$@" 2>&1; }

for args in --version -v "-platform xcb --version" "-reverse --version"; do
  # shellcheck disable=SC2086
  out=$(run $args) || fail "mirthwick $args ended with status $?: $out"
  [[ $out == "mirthwick $version" ]] || fail "mirthwick $args printed: $out"
done
for args in --help -h "-reverse --help"; do
  # shellcheck disable=SC2086
  out=$(run $args) || fail "mirthwick $args ended with status $?: $out"
  [[ $out == "Usage: $game [options]"* ]] || fail "mirthwick $args printed no usage line: $out"
  grep -q -- '--version' <<<"$out" || fail "mirthwick $args does not name --version: $out"
done

options=$(run --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
for page in "$@"; do
  for option in $options; do
    grep -qF -- "${option//-/\\-}" "$page" || fail "$(basename "$page") does not list $option"
  done
done
echo "--help and --version answer with no display; the manual pages list $(tr '\n' ' ' <<<"$options")"
