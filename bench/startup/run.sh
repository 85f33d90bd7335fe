#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch-to-map time and peak memory of the game against a bare Qt window of the same size and
# menu, interleaved on one private X server, as ratios of medians.
#   run.sh <launch_probe> <mirthwick> <bare_window> [runs]
set -euo pipefail
probe=$1 game=$2 bare=$3 runs=${4:-15}
source "$(dirname "$0")/private-x.sh"

# One warm-up each, so that neither pays for a cold file cache alone.
"$probe" "$game" >/dev/null
"$probe" "$bare" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$probe" "$game" >>"$tmp/game"
  "$probe" "$bare" >>"$tmp/bare"
done
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
gt=$(cut -d' ' -f1 "$tmp/game" | median); bt=$(cut -d' ' -f1 "$tmp/bare" | median)
gm=$(cut -d' ' -f2 "$tmp/game" | median); bm=$(cut -d' ' -f2 "$tmp/bare" | median)
echo "launch to map: game ${gt} ms, bare window ${bt} ms (medians of $runs)"
echo "peak memory:   game ${gm} KiB, bare window ${bm} KiB"
awk -v g="$gt" -v b="$bt" 'BEGIN {printf "ratio: launch-to-map time %.3f (target <= 1.05)\n", g / b}'
awk -v g="$gm" -v b="$bm" 'BEGIN {printf "ratio: peak resident memory %.3f (target <= 1.15)\n", g / b}'
