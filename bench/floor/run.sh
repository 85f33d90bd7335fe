#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game against its floor (floor_window: the same window made of stock Qt parts in the same
# places), each started and driven alike on one private X server with openbox:
#   - exec to the first image put on the window: instructions (callgrind, one start each) and
#     time (medians of interleaved starts);
#   - 10 s with the pointer resting on « Démarrer », against resting on the stock button:
#     wake-ups (context switches of all threads) and processor time;
#   - processor time per pointer move over the button, the same moves for both, in rounds;
#   - F1 to the guide painted, first and second time, against a plain window of the guide's size;
#   - the verdict box painted after a click, against a stock message box;
#   - the memory the guide takes open, against the plain window, and what 600 openings and
#     closings of it leave behind.
# Times come from the preloaded flush_shim, which notes when a key press or a button release
# arrives and when an image is put on a window, inside the program watched; xdotool's own start
# is no part of them.
#   run.sh <mirthwick> <floor_window> <flush_shim> <stamp_exec> [starts] [rounds] [openings]
set -euo pipefail
game=$1 floor=$2 shim=$3 stamp=$4 starts=${5:-21} rounds=${6:-5} openings=${7:-600}
source "$(dirname "$0")/../../tests/e2e/x11.sh"
x11_start
xdotool mousemove 0 0

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v g="$2" -v f="$3" -v what="$1" -v target="$4" \
  'BEGIN {printf "ratio: %s %.3f (target <= %s)\n", what, g / f, target}'; }

# start NAME PROGRAM [ARGS]: runs it with the shim, its log in $X11_TMP/NAME.log; sets APP_PID and
# APP_WIN once the window has had its first image.
start() {
  local name=$1 log=$X11_TMP/$1.log i
  shift
  rm -f "$log"
  FLUSH_LOG=$log LD_PRELOAD=$shim "$stamp" "$@" >"$X11_TMP/$name.out" 2>&1 &
  APP_PID=$!
  X11_PIDS+=("$APP_PID")
  for ((i = 0; i < 400; i++)); do
    grep -q '^put ' "$log" 2>/dev/null && break
    sleep 0.025
  done
  grep -q '^put ' "$log" || fail "$name put nothing on screen"
  APP_WIN=$(awk '$1 == "map" {print $2; exit}' "$log")
}

stop() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  wait_for 5 window_gone_id "$APP_WIN" || true
}
window_gone_id() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# Milliseconds from the first line of kind $2 to the first put, in log $1.
exec_to_put() { awk '$1 == "exec" && !e {e = $3} $1 == "put" {printf "%.3f\n", ($3 - e) / 1e6; exit}' "$1"; }

# After line number $2 of log $1: from the last input of kind $3 before the next map to that map
# and to the first image put on the window mapped, in ms: "<to map> <to painted> <window>".
input_to_paint() {
  awk -v from="$2" -v kind="$3" 'NR > from && $1 == kind && !win {t = $3}
    NR > from && $1 == "map" && t && !win {win = $2; m = $3}
    win && $1 == "put" && $2 == win {printf "%.3f %.3f %s\n", (m - t) / 1e6, ($3 - t) / 1e6, win; exit}' "$1"
}
lines() { wc -l <"$1"; }

# wait_paint LOG FROM KIND: input_to_paint, once the window it names has had its first image.
wait_paint() {
  local log=$1 from=$2 kind=$3 i got
  for ((i = 0; i < 400; i++)); do
    got=$(input_to_paint "$log" "$from" "$kind")
    [[ -n $got ]] && { echo "$got"; return 0; }
    sleep 0.025
  done
  return 1
}

# The client area's origin on the screen: the window's bottom 162 pixels, under its menu bar.
client_origin() {
  local info
  info=$(xwininfo -id "$1")
  CLIENT_X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  CLIENT_Y=$(($(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info") + $(awk '/Height:/ {print $2}' <<<"$info") - 162))
}
# The start button's middle, and the stock button's: 73 x 17 at (24, 120) in both.
button_x() { echo $((CLIENT_X + 24 + 36)); }
button_y() { echo $((CLIENT_Y + 120 + 8)); }

# Context switches and nanoseconds on a processor, all threads of a process together.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{n += $1} END {print n}'; }

# --- exec to first flush: instructions --------------------------------------------------------
count() {
  local name=$1 dump i
  shift
  valgrind --tool=callgrind --dump-before=xcb_shm_put_image --dump-before=xcb_put_image \
    --callgrind-out-file="$X11_TMP/cg-$name.%p" "$@" >"$X11_TMP/cg-$name.log" 2>&1 &
  local pid=$!
  X11_PIDS+=("$pid")
  dump=$X11_TMP/cg-$name.$pid.1
  for ((i = 0; i < 1200; i++)); do
    [[ -s $dump ]] && grep -q '^totals:' "$dump" && break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -q '^totals:' "$dump" || fail "$name: no image put within a minute under callgrind"
  sed -n 's/^totals: *//p' "$dump"
}
gi=$(count game "$game")
fi=$(count floor "$floor")
echo "instructions, exec to first flush: game $gi, floor $fi"

# --- exec to first flush: time ----------------------------------------------------------------
: >"$X11_TMP/game.times"; : >"$X11_TMP/floor.times"
for ((i = 0; i < starts; i++)); do
  for who in $( ((i % 2)) && echo "floor game" || echo "game floor"); do
    if [[ $who == game ]]; then start game "$game"; else start floor "$floor"; fi
    exec_to_put "$X11_TMP/$who.log" >>"$X11_TMP/$who.times"
    stop
  done
done
gt=$(median <"$X11_TMP/game.times"); ft=$(median <"$X11_TMP/floor.times")
echo "exec to first flush: game $gt ms, floor $ft ms (medians of $starts)"

# --- resting on the button ---------------------------------------------------------------------
# rest NAME: prints "<wake-ups in 10 s> <ns in 10 s>".
rest() {
  local bx by before_s before_c
  client_origin "$APP_WIN"
  bx=$(button_x) by=$(button_y)
  xdotool mousemove "$((bx - 2))" "$by" sleep 0.05 mousemove "$bx" "$by"
  sleep 1
  before_s=$(switches "$APP_PID") before_c=$(cpu_ns "$APP_PID")
  sleep 10
  echo "$(($(switches "$APP_PID") - before_s)) $(($(cpu_ns "$APP_PID") - before_c))"
  xdotool mousemove 0 0
}
start game "$game"; read -r gw gc < <(rest); stop
start floor "$floor"; read -r fw fc < <(rest); stop
echo "resting 10 s on the button: game $gw wake-ups, $((gc / 1000)) us; floor $fw wake-ups, $((fc / 1000)) us"

# --- pointer moves over the button --------------------------------------------------------------
# Both programs side by side, a window of another program active so that neither caret blinks,
# and rounds of the same moves over each button in turn: whatever the machine does meanwhile
# falls on both alike.
start game "$game"; game_pid=$APP_PID game_win=$APP_WIN
start floor "$floor"; floor_pid=$APP_PID floor_win=$APP_WIN
xdotool windowmove "$game_win" 100 100 windowmove "$floor_win" 500 100
xmessage -geometry +700+500 "" >/dev/null 2>&1 &
X11_PIDS+=($!)
sleep 0.8
xdotool search --onlyvisible --name '^xmessage$' windowactivate 2>/dev/null || true
sleep 0.3
# moves PID WINDOW: nanoseconds on a processor per move over that window's button.
moves() {
  local pid=$1 bx by i chain=() before count=300
  client_origin "$2"
  bx=$(button_x) by=$(button_y)
  for ((i = 0; i < count; i++)); do chain+=(mousemove "$((bx - 20 + i % 40))" "$by" sleep 0.005); done
  xdotool mousemove "$bx" "$by"
  sleep 0.2
  before=$(cpu_ns "$pid")
  xdotool "${chain[@]}"
  sleep 0.2
  echo $(( ($(cpu_ns "$pid") - before) / count ))
}
: >"$X11_TMP/game.moves"; : >"$X11_TMP/floor.moves"
for ((i = 0; i < rounds; i++)); do
  moves "$game_pid" "$game_win" >>"$X11_TMP/game.moves"
  moves "$floor_pid" "$floor_win" >>"$X11_TMP/floor.moves"
done
xdotool mousemove 0 0
for pid in "$game_pid" "$floor_pid"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
gm=$(median <"$X11_TMP/game.moves"); fm=$(median <"$X11_TMP/floor.moves")
echo "per pointer move: game $((gm / 1000)) us, floor $((fm / 1000)) us (medians of $rounds rounds of 300)"

# --- F1 to the guide, and the verdict box -----------------------------------------------------
# respond NAME: F1, close, F1 again, close; then a click on the button (the game's first click
# starts a game, its second asks for a verdict). Appends "<first> <second> <box>", each "<to map>
# <to painted>", to $X11_TMP/NAME.respond.
guide_size=
respond() {
  local name=$1 log=$X11_TMP/$1.log from first second box bx by
  client_origin "$APP_WIN"
  bx=$(button_x) by=$(button_y)
  from=$(lines "$log"); xdotool key F1
  first=$(wait_paint "$log" "$from" keypress) || fail "$name: F1 showed nothing"
  [[ -n $guide_size ]] || guide_size=$(xwininfo -id "${first##* }" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  sleep 0.3; wmctrl -i -c "${first##* }"
  sleep 0.3
  from=$(lines "$log"); xdotool key F1
  second=$(wait_paint "$log" "$from" keypress) || fail "$name: the second F1 showed nothing"
  sleep 0.3; wmctrl -i -c "${second##* }"
  sleep 0.3
  xdotool windowactivate --sync "$APP_WIN" 2>/dev/null || true
  if [[ $name == game ]]; then xdotool mousemove "$bx" "$by" click 1; sleep 0.3; fi
  from=$(lines "$log"); xdotool mousemove "$bx" "$by" click 1
  box=$(wait_paint "$log" "$from" release) || fail "$name: the click showed no box"
  echo "${first% *} ${second% *} ${box% *}" >>"$X11_TMP/$name.respond"
  xdotool key Return; sleep 0.2
}
for ((i = 0; i < rounds; i++)); do
  start game "$game"; respond game; stop
  start floor "$floor" $guide_size; respond floor; stop
done

# --- The guide's memory ------------------------------------------------------------------------
# openings NAME: the process's resident set size (kB) before the first F1, with the guide open,
# after it is closed, and after $openings more openings and closings, each waited for on screen.
# Not the proportional size: that changes as other programs map the same libraries.
# Appends "<open - before> <last - first closed>" to $X11_TMP/NAME.memory.
rss() { awk '/^Rss:/ {print $2}' "/proc/$1/smaps_rollup"; }
openings() {
  local name=$1 log=$X11_TMP/$1.log from win before open closed i
  sleep 0.5; before=$(rss "$APP_PID")
  from=$(lines "$log"); xdotool key F1
  win=$(wait_paint "$log" "$from" keypress) || fail "$name: F1 showed nothing"
  win=${win##* }
  sleep 0.5; open=$(rss "$APP_PID")
  wmctrl -i -c "$win"; wait_for 5 window_gone_id "$win" || fail "$name: the guide stayed open"
  sleep 0.5; closed=$(rss "$APP_PID")
  for ((i = 0; i < openings; i++)); do
    xdotool windowactivate --sync "$APP_WIN" 2>/dev/null || true
    from=$(lines "$log"); xdotool key F1
    win=$(wait_paint "$log" "$from" keypress) || fail "$name: F1 $i showed nothing"
    win=${win##* }
    wmctrl -i -c "$win"; wait_for 5 window_gone_id "$win" || fail "$name: the guide stayed open"
  done
  sleep 0.5
  echo "$((open - before)) $(($(rss "$APP_PID") - closed))" >>"$X11_TMP/$name.memory"
}
start game "$game"; openings game; stop
start floor "$floor" $guide_size; openings floor; stop
read -r gopen ggrowth <"$X11_TMP/game.memory"
read -r fopen fgrowth <"$X11_TMP/floor.memory"
echo "memory (RSS, kB): guide open game +$gopen, plain window +$fopen;" \
  "$openings openings and closings after the first: game ${ggrowth}, plain window ${fgrowth}"

col() { cut -d' ' -f"$2" "$X11_TMP/$1.respond" | median; }
echo "guide: ${guide_size/ /x}; medians of $rounds, to mapped / to painted, ms:"
echo "  first F1:   game $(col game 1) / $(col game 2), plain window $(col floor 1) / $(col floor 2)"
echo "  second F1:  game $(col game 3) / $(col game 4), plain window $(col floor 3) / $(col floor 4)"
echo "  verdict box: game $(col game 5) / $(col game 6), stock box $(col floor 5) / $(col floor 6)"

ratio "exec to first flush, instructions" "$gi" "$fi" 1.05
ratio "exec to first flush, time" "$gt" "$ft" 1.03
ratio "resting on the start button, wake-ups" "$gw" "$fw" 1.5
ratio "resting on the start button, processor time" "$gc" "$fc" 1.5
ratio "processor time per pointer move over the button" "$gm" "$fm" 1.2
ratio "first F1 to the guide painted" "$(col game 2)" "$(col floor 2)" 2
ratio "second F1 to the guide painted" "$(col game 4)" "$(col floor 4)" 2
ratio "memory with the guide open" "$gopen" "$fopen" 1.5
# Not a ratio but a size, in the same form, so that it comes into the table.
echo "ratio: growth over $openings openings of the guide, kB $ggrowth (target < 50)"
ratio "verdict box painted after a click" "$(col game 6)" "$(col floor 6)" 1.2
