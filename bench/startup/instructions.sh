#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions the game spends from exec to its mapped window, against a bare Qt window of the same
# size and menu, counted by callgrind on one private X server. A count does not move with the load
# of the machine, so one run of each is enough.
#   instructions.sh <mirthwick> <bare_window>
# Each program runs until it asks the X server to map its window (callgrind dumps its counts just
# before the map request), and then on until it has painted and gone idle; both counts are shown,
# the first is the ratio's.
set -euo pipefail
game=$1 bare=$2
source "$(dirname "$0")/private-x.sh"
# The pointer away from where the window opens: no hover, no focus, no blinking caret after the
# first paint.
xdotool mousemove 0 0

totals() { sed -n 's/^totals: *//p' "$1"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }

# Prints "<to map> <to idle>" for one program.
count() {
  local name=$1 program=$2 pid dump i last now
  valgrind --tool=callgrind --dump-before=xcb_map_window \
    --callgrind-out-file="$tmp/$name.%p" "$program" >"$tmp/$name.log" 2>&1 &
  pid=$!
  dump=$tmp/$name.$pid.1
  # Under callgrind a start takes seconds; a minute means it never mapped.
  for ((i = 0; i < 1200; i++)); do
    [[ -s "$dump" ]] && [[ -n "$(totals "$dump")" ]] && break
    sleep 0.05
  done
  if [[ -z "$(totals "$dump" 2>/dev/null)" ]]; then
    kill -KILL "$pid" 2>/dev/null
    echo "$name: no map request within a minute" >&2
    cat "$tmp/$name.log" >&2
    return 1
  fi
  # Idle: no processor time spent for half a second.
  last=$(cpu_ticks "$pid")
  for ((i = 0; i < 120; i++)); do
    sleep 0.5
    now=$(cpu_ticks "$pid")
    [[ "$now" == "$last" ]] && break
    last=$now
  done
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(totals "$dump") $(($(totals "$dump") + $(totals "$tmp/$name.$pid")))"
}

read -r gmap gidle < <(count game "$game")
read -r bmap bidle < <(count bare "$bare")
echo "instructions to the map request: game $gmap, bare window $bmap"
echo "instructions to idle:            game $gidle, bare window $bidle"
awk -v g="$gidle" -v b="$bidle" 'BEGIN {printf "to idle, for comparison: %.3f\n", g / b}'
awk -v g="$gmap" -v b="$bmap" \
  'BEGIN {printf "ratio: instructions from exec to mapped window %.3f (target <= 1.10)\n", g / b}'
