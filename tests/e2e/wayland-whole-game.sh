#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a native Wayland client under a headless compositor: its window at its
# size, placed by the compositor; then a whole game, started with the mouse, five rounds checked
# with the mouse and five with the keyboard, all wrong, every verdict box and the tally box
# dismissed with the keyboard.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
wayland_start
game_start "$1"

main=$(window "$GAME_WIN")
[[ $(jq -r .shell <<<"$main") == xdg_shell ]] || fail "the program is no native Wayland client: $main"
# The shell finds the game's name and icon by the id of its desktop entry.
[[ $(jq -r .app_id <<<"$main") == "$MIRTHWICK_APP_ID" ]] || fail "the app_id is $(jq -r .app_id <<<"$main")"
read -r x y w h < <(client_geometry "$GAME_WIN")
# The client area of the layout, 122 x 162 pixels, under the menu bar.
((w == 122)) || fail "the window is $w pixels wide, not 122"
((h > 162 && h < 200)) || fail "the window is $h pixels high: not 162 and a menu bar"
# Left to the compositor: sway centres a floating window's frame, its title bar above it.
read -r ox oy ow oh < <(jq -r '"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' <<<"$main")
centred() { (($1 + $2 / 2 - $3 <= 1 && $3 - $1 - $2 / 2 <= 1)); }
centred "$ox" "$ow" 512 || fail "the window is not centred across: $ox+$ow"
centred "$oy" "$oh" 384 || fail "the window is not centred down: $oy+$oh"
screenshot "$out/wayland-start.png"
echo "native Wayland window, client area ${w}x${h}, centred by the compositor at $ox,$oy"

click_client 60 128                       # "Démarrer"
for round in 1 2 3 4 5; do
  type_text "zz"
  click_client 60 128                     # "Verifier"
  dismiss_box "round $round (mouse)"
done
for round in 6 7 8 9; do
  type_text "zz"
  key Return
  dismiss_box "round $round (keyboard)"
done
type_text "zz"
key Return
dismiss_box "round 10"
tally=$(wait_for 10 open_box) || fail "no tally box after the tenth check"
screenshot "$out/wayland-tally.png"
dismiss_box "the tally"
kill -0 "$GAME_PID" || fail "the game is gone after the tally"
# The record is written once the tally is dismissed, which the test sees before the program
# has handled it.
wait_for 5 grep -qx 'score=0' "$(settings_file)" || fail "ten wrong answers left no record of 0"
echo "whole game played: ten verdicts and the tally, a record of 0 on disk"
