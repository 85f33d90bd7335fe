#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with the real program: start with the mouse, answer five rounds with the mouse and
# five with the keyboard, all wrong, dismiss every real message box with the keyboard, and see the
# tally box come up after the tenth.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
game_start "$1"

# The desktop ties the window to its entry by the window's class.
entry=$(dirname "$0")/../../packaging/$MIRTHWICK_APP_ID.desktop.in
wm_class=$(xprop -id "$GAME_WIN" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[[ -n $wm_class && $(grep -x "StartupWMClass=.*" "$entry") == "StartupWMClass=$wm_class" ]] ||
  fail "the window's class is '$wm_class', the desktop entry says $(grep StartupWMClass "$entry" || echo nothing)"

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
