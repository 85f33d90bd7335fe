#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings store that cannot be written, with the real program: a folder stands where the
# settings file goes (a way that stops root too). After the tally a box says that the record was
# not saved, once; the game goes on, and nothing is written in the folder's place.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
mkdir "$XDG_CONFIG_HOME/Ostvar.ini"
game_start "$1"

play_wrong_game() {
  xdotool windowactivate --sync "$GAME_WIN"
  click_client 60 128                       # "Démarrer"
  local round
  for round in 1 2 3 4 5 6 7 8 9 10; do
    xdotool type --delay 10 "zz"
    xdotool key Return
    dismiss_box "round $round"
  done
}

for game in 1 2; do
  play_wrong_game
  tally=$(wait_for 10 open_box) || fail "game $game: no tally box"
  xdotool key Return
  wait_for 10 window_gone "$tally" || fail "game $game: the tally box did not go away"
  box=$(wait_for 10 open_box) || fail "game $game: no box saying that the record was not saved"
  ((game == 1)) && screenshot "$out/record-not-saved.png"
  xdotool key Return
  wait_for 10 window_gone "$box" || fail "game $game: the box did not go away"
  sleep 0.5
  ! open_box >/dev/null || fail "game $game: another box after the one about the record"
  kill -0 "$GAME_PID" || fail "game $game: the program is gone"
  echo "game $game: tally, then one box about the record, then back to the start"
done
[[ -d $XDG_CONFIG_HOME/Ostvar.ini && -z $(ls -A "$XDG_CONFIG_HOME/Ostvar.ini") ]] ||
  fail "the folder in the file's place changed: $(ls -la "$XDG_CONFIG_HOME/Ostvar.ini")"
[[ $(ls -A "$XDG_CONFIG_HOME") == Ostvar.ini ]] || fail "left behind: $(ls -A "$XDG_CONFIG_HOME")"
echo "the folder in the file's place is as it was, and nothing was left beside it"
