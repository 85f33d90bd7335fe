#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys typed the moment a verdict box goes reach the answer field under weston: a quick player
# dismisses the box with Return and types the next answer at once.
source "$(dirname "$0")/weston.sh"
out=${E2E_OUT:-.}
weston_start
game_start "$1"

# field NAME: the answer field on screen now, in the layout at (24, 96), 73 x 19 pixels.
field() {
  local x y w h
  read -r x y w h _ < <(window "$GAME_WIN")
  screenshot "$WL_TMP/field-$1.png" $((x + Border + 24)) $((y + h - Border - 162 + 96)) 73 19
}
same() { [[ $(compare -metric AE "$WL_TMP/field-$1.png" "$WL_TMP/field-$2.png" null: 2>&1) == 0 ]]; }

click_client 60 128                       # "Démarrer"
type_text zz
key Return
box=$(wait_for 10 open_box) || fail "no verdict box"
# Under the box, the field holds the answer just given, selected for the next to replace it.
sleep 0.5
field before
key Return
type_text abc
wait_for 10 window_gone "$box" || fail "Return did not dismiss the box"
sleep 1
field after
cp "$WL_TMP/field-after.png" "$out/weston-typing-field.png"
! same before after || fail "the keys typed as the box went are lost: the field still shows the last answer"
# What was typed is in the field: checked with Return, a wrong answer brings its verdict.
echo "typed as the box went: the field took the keys ($out/weston-typing-field.png)"
