#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scores window under Wayland: "Scores" twice, by mouse and then by keyboard, shows one
# window, of its fixed size, placed by the compositor; the compositor's close request closes it
# and leaves the game running; opened anew, it reads the record as it now stands.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
wayland_start
ini=$(settings_file)
printf '[mirthwick]\nscore=7\ntime=42\n' >"$ini"
give_to_player "$ini"
game_start "$1"

menu_bar() {
  read -r MX MY MW MH < <(client_geometry "$GAME_WIN")
  MENU_H=$((MH - 162))
}
open_menu() {
  menu_bar
  pointer_to $((MX + 20)) $((MY + MENU_H / 2))
  press
  release
  sleep 0.3
}
scores_by_mouse() {
  open_menu
  pointer_to $((MX + 50)) $((MY + MENU_H + 10))
  press
  release
}
scores_by_keyboard() {
  open_menu
  key Down
  key Return
}

# shoot_scores NAME ID: a screenshot of the scores window, true once it shows the window where
# it stays, with nothing of the main window (the yellow of its face) in it: the compositor
# places and raises a window a frame or so after it maps it or is asked to.
shoot_scores() {
  local file=$out/wayland-scores-$1.png before after
  before=$(client_geometry "$2")
  screenshot "$file" $before
  after=$(client_geometry "$2")
  [[ $before == "$after" && $(convert "$file" txt:- | grep -c '#FFFF00') == 0 ]]
}

scores_by_mouse
first=$(wait_for 5 open_box) || fail "Menu > Scores opened no window"
scores_by_keyboard
sleep 0.5
(($(titled_windows) == 2)) || fail "$(titled_windows) windows titled Mirthwick after Scores twice"
[[ $(open_box) == "$first" ]] || fail "the second Scores made another window"
# Shown again, it asks to come forward (xdg-activation); sway, by its default policy, marks such a
# window urgent rather than raise it over the window that has the focus.
window "$first" | jq -e '.urgent or .focused' >/dev/null || fail "the second Scores did not ask to bring the window forward"
read -r sx sy sw sh < <(client_geometry "$first")
((sw == 306 && sh == 35)) || fail "the scores window is ${sw}x${sh}, not 306x35"
[[ $(window "$first" | jq -r .type) == floating_con ]] || fail "the compositor tiles the scores window"
# A Wayland client cannot raise its own window: the main window, clicked for the menu, stays in
# front of it until the player brings it forward, as here.
sway_msg "[con_id=$first] focus" >/dev/null
pointer_away
wait_for 5 shoot_scores open "$first" || fail "the scores window stays behind the main window"
echo "Scores twice: one scores window, ${sw}x${sh}, floating at $sx,$sy where the compositor put it"

close_request "$first"
wait_for 5 window_gone "$first" || fail "the compositor's close request did not close the scores window"
kill -0 "$GAME_PID" || fail "closing the scores window ended the program"
printf '[mirthwick]\nscore=10\ntime=125\n' >"$ini"
give_to_player "$ini"
scores_by_keyboard
again=$(wait_for 5 open_box) || fail "Scores opened nothing after the close"
[[ $again != "$first" ]] || fail "the closed scores window came back instead of a new one"
sway_msg "[con_id=$again] focus" >/dev/null
pointer_away
wait_for 5 shoot_scores reopened "$again" || fail "the scores window opened anew stays behind the main window"
diff=$(compare -metric AE "$out/wayland-scores-open.png" "$out/wayland-scores-reopened.png" null: 2>&1 || true)
[[ $diff != 0 ]] || fail "the scores window opened anew still shows the old record"
echo "closed by the compositor, the game runs on; opened anew, it shows the new record"
