#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No window of the game asks for attention because of the game's own boxes: a whole game checked
# with the mouse, each verdict box dismissed with Return, and the main window is never marked
# urgent, neither under a verdict nor under the tally, which opens the moment the tenth verdict
# goes.
source "$(dirname "$0")/wayland.sh"
wayland_start
game_start "$1"

calm() { [[ $(window "$GAME_WIN" | jq -r .urgent) == false ]]; }
click_client 60 128                       # "Démarrer"
for round in 1 2 3 4 5 6 7 8 9 10; do
  type_text zz
  click_client 60 128                     # "Verifier"
  box=$(wait_for 10 open_box) || fail "no verdict in round $round"
  sleep 0.2
  calm || fail "the main window is marked urgent under the verdict of round $round"
  key Return
  wait_for 10 window_gone "$box" || fail "the verdict of round $round did not go away"
done
tally=$(wait_for 10 open_box) || fail "no tally box"
# The compositor's answer to a late request comes a moment later still.
sleep 0.5
calm || fail "the main window is marked urgent under the tally"
dismiss_box "the tally"
echo "a whole game by mouse: no verdict and no tally marked the main window urgent"
