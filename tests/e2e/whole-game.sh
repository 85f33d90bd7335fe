#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with the real program: start with the mouse, answer five rounds with the mouse and
# five with the keyboard, all wrong, dismiss every real message box with the keyboard, and see the
# tally box come up after the tenth.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
game_start "$1"

click_client 60 128                       # "Démarrer"
for round in 1 2 3 4 5; do
  xdotool type --delay 20 "zz"
  click_client 60 128                     # "Verifier"
  dismiss_box "round $round (mouse)"
done
for round in 6 7 8 9; do
  xdotool type --delay 20 "zz"
  xdotool key Return
  dismiss_box "round $round (keyboard)"
done
xdotool type --delay 20 "zz"
xdotool key Return
dismiss_box "round 10"
wait_for 10 open_box >/dev/null || fail "no tally box after the tenth check"
screenshot "$out/whole-game-tally.png"
dismiss_box "the tally"
kill -0 "$GAME_PID" || fail "the game is gone after the tally"
echo "whole game played: ten verdicts and the tally"
