#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu by its access key under Wayland, after a verdict box and "Scores" twice from the menu
# by mouse (the second click on the menu bar lands while the scores window has the focus): Alt+M
# opens the menu and types nothing into the answer field; Escape closes it; Alt+M and F end the
# program with status 0.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
wayland_start
game_start "$1"

read -r MX MY MW MH < <(client_geometry "$GAME_WIN")
MENU_H=$((MH - 162))
# shoot NAME: the main window's client area, menu bar included, and whatever lies over it.
shoot() { screenshot "$WL_TMP/menu-$1.png" "$MX" "$MY" "$MW" "$MH"; }
# highlighted NAME X Y W H: how many pixels of the rectangle have the colour of the selection.
highlighted() {
  convert "$WL_TMP/menu-$1.png" -crop "$4x$5+$2+$3" +repage txt:- | grep -c '#308CC6' || true
}
# The menu's first item, highlighted under the menu bar, as the access key opens it.
menu_open() { (($(highlighted "$1" 0 "$MENU_H" 60 20) > 200)); }
# The answer given, still selected in the field: the selection's colour fills a block there,
# which a letter typed over it would replace. (The field's cursor blinks, so the shots of the field
# are not compared whole.)
answer_selected() { (($(highlighted "$1" 24 $((MENU_H + 96)) 73 19) > 50)); }
scores_by_mouse() {
  pointer_to $((MX + 20)) $((MY + MENU_H / 2))
  press
  release
  sleep 0.3
  key Down
  key Return
}

click_client 60 128                       # "Démarrer"
type_text zz
key Return
dismiss_box "round 1"
scores_by_mouse
SCORES_WIN=$(wait_for 5 open_box) || fail "Menu > Scores opened no window"
scores_by_mouse
sleep 0.5
pointer_away
shoot before
answer_selected before || fail "the answer given is not selected in the field"
as_player wtype -M alt -k m -m alt
sleep 0.5
shoot open
cp "$WL_TMP/menu-open.png" "$out/wayland-menu-keys.png"
answer_selected open || fail "Alt+M typed into the answer field: $out/wayland-menu-keys.png"
menu_open open || fail "Alt+M opened no menu: $out/wayland-menu-keys.png"
key Escape
sleep 0.3
shoot closed
! menu_open closed || fail "Escape left the menu open"
answer_selected closed || fail "Alt+M and Escape typed into the answer field"
echo "after a verdict and Scores twice, Alt+M opens the menu and types nothing"

as_player wtype -M alt -k m -m alt
sleep 0.3
key f
wait_for 10 game_gone || fail "Alt+M, F did not end the program"
status=0
wait "$GAME_PID" || status=$?
((status == 0)) || fail "Alt+M, F ended the program with status $status"
echo "Alt+M, F: the program ended with status 0"
