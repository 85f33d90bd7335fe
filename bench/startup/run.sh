#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch-to-map time and peak memory of the game against a bare Qt window of the same size and
# menu, interleaved on one private X server, as ratios of medians.
#   run.sh <launch_probe> <mirthwick> <bare_window> [timed runs] [memory runs]
# One start takes some 35 ms. Left to the scheduler, two starts of the same program on a shared
# machine differ by a tenth or more, as their threads land on busy or idle processors, and a median
# of a hundred moves by several percent from one run of this script to the next. Where there are
# processors enough, the X server, the program and the probe therefore each run on a processor of
# their own: the program's threads then take turns as they would on a busy machine, two starts
# differ by a few percent, and the ratio repeats to within a percent. The timed starts are ended
# at their map, so that many of them take seconds; the peak memory, which wants the first paint,
# comes from fewer starts that run on a while.
set -euo pipefail
probe=$1 game=$2 bare=$3 runs=${4:-101} memory_runs=${5:-9}

# The processors this script may use, one number a line.
allowed_cpus() {
  local range
  for range in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr , ' '); do
    seq "${range%-*}" "${range#*-}"
  done
}
mapfile -t cpus < <(allowed_cpus)
if ((${#cpus[@]} >= 3)); then
  x_cpu=${cpus[-1]}
  probe=(taskset -c "${cpus[-3]}" "${probe[@]}" --cpu "${cpus[-2]}")
  placement="X server on processor $x_cpu, program on ${cpus[-2]}, probe on ${cpus[-3]}"
else
  probe=("$probe")
  placement="${#cpus[@]} processors: where the scheduler puts them"
fi
source "$(dirname "$0")/private-x.sh"

# One warm-up each, so that neither pays for a cold file cache alone.
"${probe[@]}" "$game" >/dev/null
"${probe[@]}" "$bare" >/dev/null
# Pairs in turn, each program first in every other pair: whatever the machine does over a run,
# and whatever one start leaves behind for the next, falls on both alike.
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    "${probe[@]}" "$game" >>"$tmp/game"
    "${probe[@]}" "$bare" >>"$tmp/bare"
  else
    "${probe[@]}" "$bare" >>"$tmp/bare"
    "${probe[@]}" "$game" >>"$tmp/game"
  fi
done
for ((i = 0; i < memory_runs; i++)); do
  "${probe[@]}" --settle 300 "$game" >>"$tmp/game-memory"
  "${probe[@]}" --settle 300 "$bare" >>"$tmp/bare-memory"
done
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
gt=$(cut -d' ' -f1 "$tmp/game" | median); bt=$(cut -d' ' -f1 "$tmp/bare" | median)
gm=$(cut -d' ' -f2 "$tmp/game-memory" | median); bm=$(cut -d' ' -f2 "$tmp/bare-memory" | median)
echo "placement:     $placement"
echo "launch to map: game ${gt} ms, bare window ${bt} ms (medians of $runs)"
echo "peak memory:   game ${gm} KiB, bare window ${bm} KiB (medians of $memory_runs)"
awk -v g="$gt" -v b="$bt" 'BEGIN {printf "ratio: launch-to-map time %.3f (target <= 1.05)\n", g / b}'
awk -v g="$gm" -v b="$bm" 'BEGIN {printf "ratio: peak resident memory %.3f (target <= 1.15)\n", g / b}'
