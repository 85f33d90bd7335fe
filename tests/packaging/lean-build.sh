#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release build, as `make run` and a distribution configure it, holds the game alone: no test or
# benchmark target, and nothing of the tests, the benchmarks or the review tools among the files
# the game is built from (only the picture compiler, which the build runs).
#   lean-build.sh <source folder>
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; fail "the release build does not configure"; }
extra=$(ninja -C "$work" -t targets all | cut -d: -f1 | grep -E '^(tests|bench)/' || true)
[[ -z $extra ]] || fail "the release build has test or benchmark targets: $(head -n3 <<<"$extra")"
inputs=$(ninja -C "$work" -t inputs mirthwick)
grep -q "^$src/game/" <<<"$inputs" || fail "the game's own sources are not among its inputs"
stray=$(grep -E "^$src/(tests|bench|tools/[^/]+)/" <<<"$inputs" | grep -v "^$src/tools/artc/" || true)
[[ -z $stray ]] || fail "the game is built from: $(head -n3 <<<"$stray")"
echo "release build: no test or benchmark target; the game is built from its own sources and artc"
