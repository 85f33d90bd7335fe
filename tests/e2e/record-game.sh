#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The best record with the real program: a finished game leaves it in the settings file on disk, a
# SIGKILL right after the tally leaves the file whole, "Scores" twice shows one scores window that
# keeps its sentence while open and reads the record again once closed and opened anew.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
ini=$XDG_CONFIG_HOME/Ostvar.ini

menu_bar_height() { echo $(($(xwininfo -id "$GAME_WIN" | awk '/Height:/ {print $2}') - 162)); }

# Ten wrong answers, the first five checked with the mouse and the rest with Return, every box
# dismissed with Return; waits for the tally box and leaves it open.
play_to_the_tally() {
  xdotool windowactivate --sync "$GAME_WIN"
  click_client 60 128                       # "Démarrer"
  local round
  for round in 1 2 3 4 5 6 7 8 9 10; do
    xdotool type --delay 10 "zz"
    if ((round <= 5)); then click_client 60 128; else xdotool key Return; fi
    dismiss_box "round $round"
  done
  TALLY=$(wait_for 10 open_box) || fail "no tally box after the tenth check"
}

# A whole record as the game writes it, and nothing else in the file.
record_is_whole() {
  [[ $(cat "$ini") =~ ^\[mirthwick\]$'\n'score=(0|[1-9][0-9]*)$'\n'time=(0|[1-9][0-9]*)$ ]]
}

scores_by_mouse() {
  xdotool mousemove --window "$GAME_WIN" 20 $(($(menu_bar_height) / 2)) click 1
  sleep 0.3
  xdotool mousemove --window "$GAME_WIN" 50 $(($(menu_bar_height) + 10)) click 1
}

scores_by_keyboard() {
  xdotool mousemove --window "$GAME_WIN" 20 $(($(menu_bar_height) / 2)) click 1
  sleep 0.3
  xdotool key Down Return
}

# While the scores window is open, a message box is any other window titled Mirthwick.
SCORES_WIN=
open_box() {
  xdotool search --onlyvisible --name '^Mirthwick$' 2>/dev/null |
    grep -vx -e "$GAME_WIN" -e "${SCORES_WIN:-none}" | head -n1 | grep .
}
scores_window() { open_box; }

# The scores window as it looks on screen.
shoot_scores() {
  local geometry
  geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')
  import -window root -crop "$geometry" +repage "$2"
}

# 1. The first game ever: the record is on disk once the tally is dismissed; killed at that very
# moment, the program leaves it whole.
game_start "$1"
play_to_the_tally
xdotool key Return
wait_for 5 test -s "$ini" || fail "no settings file after the tally"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
record_is_whole || fail "the record after SIGKILL is not whole: $(od -c "$ini" | head)"
grep -qx 'score=0' "$ini" || fail "ten wrong answers did not make a record of 0: $(cat "$ini")"
# The lock is let go once the folder is on disk, after the rename: a kill that lands on a slow
# disk's fsync leaves the lock file, which the next write takes over and clears.
[[ $(ls -A "$XDG_CONFIG_HOME" | grep -vx 'Ostvar.ini.lock') == Ostvar.ini ]] ||
  fail "left beside the record: $(ls -A "$XDG_CONFIG_HOME")"
echo "first game: on disk before the kill, whole after it: $(tr '\n' ' ' <"$ini")"

# 2. A record that no game writes counts as none. "Scores" twice, by mouse then by keyboard, shows
# one window; it keeps its sentence while a game replaces the record, and reads it anew once
# closed and opened again.
printf '[mirthwick]\nscore=abc\ntime=99999\n' >"$ini"
game_start "$1"
scores_by_mouse
first=$(wait_for 5 scores_window) || fail "Menu > Scores opened no window"
scores_by_keyboard
sleep 0.5
(($(titled_windows) == 2)) || fail "$(titled_windows) windows titled Mirthwick after Scores twice"
[[ $(scores_window) == "$first" ]] || fail "the second Scores made another window"
xwininfo -id "$first" | grep -q 'Width: 306' || fail "scores window not 306 wide"
xwininfo -id "$first" | grep -q 'Height: 35' || fail "scores window not 35 high"
xprop -id "$first" WM_NORMAL_HINTS | grep -q 'minimum size: 306 by 35' || fail "scores window can be resized"
xprop -id "$first" WM_NORMAL_HINTS | grep -q 'maximum size: 306 by 35' || fail "scores window can be resized"
xprop -id "$first" _NET_WM_WINDOW_TYPE | grep -q UTILITY || fail "scores window is not a tool window"
xprop -id "$first" WM_TRANSIENT_FOR | grep -q 'window id' || fail "scores window would be on the task bar"
echo "Scores twice: one scores window, 306x35, fixed, a utility window transient for the program"

xdotool windowmove "$first" 10 10
sleep 0.3
SCORES_WIN=$first
shoot_scores "$first" "$out/record-scores-open.png"
screenshot "$out/record-screen.png"
play_to_the_tally
xdotool key Return
wait_for 5 grep -qx 'score=0' "$ini" || fail "a game did not replace a score of abc: $(cat "$ini")"
shoot_scores "$first" "$out/record-scores-after-game.png"
diff=$(compare -metric AE "$out/record-scores-open.png" "$out/record-scores-after-game.png" null: 2>&1 || true)
[[ $diff == 0 ]] || fail "the open scores window changed after the game ($diff pixels)"

wmctrl -i -c "$first"
wait_for 5 window_gone "$first" || fail "the scores window did not close"
SCORES_WIN=
scores_by_mouse
again=$(wait_for 5 scores_window) || fail "Scores opened nothing after the close"
xdotool windowmove "$again" 10 10
sleep 0.3
SCORES_WIN=$again
shoot_scores "$again" "$out/record-scores-reopened.png"
diff=$(compare -metric AE "$out/record-scores-open.png" "$out/record-scores-reopened.png" null: 2>&1 || true)
[[ $diff != 0 ]] || fail "the scores window opened anew still shows the old record"
echo "the open window kept its sentence through a new record; opened anew, it shows the new one"

# 3. Killed at once after the tally, with no wait at all: the file holds the old record or the
# new one, whole either way.
printf '[mirthwick]\nscore=abc\ntime=99999\n' >"$ini"
play_to_the_tally
xdotool key Return
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
if [[ $(cat "$ini") == $'[mirthwick]\nscore=abc\ntime=99999' ]]; then
  echo "killed at once: the kill came before the write; the old file is whole"
else
  record_is_whole || fail "the record after an immediate SIGKILL is not whole: $(od -c "$ini" | head)"
  echo "killed at once: the new record is whole: $(tr '\n' ' ' <"$ini")"
fi
