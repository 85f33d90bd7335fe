#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys typed the moment a verdict box goes reach the answer field under weston: a quick player
# dismisses the box with Return and types the next answer at once.
#
# weston fades a closed window out by default, and keeps the keyboard on it until the fade ends
# (most of a second here): keys typed meanwhile go to a window that is no more, whatever the
# program does. So this weston closes windows at once, as GNOME hands the keyboard on at once.
source "$(dirname "$0")/weston.sh"
out=${E2E_OUT:-.}
weston_start close-animation=none
game_start "$1"

click_client 60 128                       # "Démarrer"
type_text zz
key Return
box=$(wait_for 10 open_box) || fail "no verdict box"
key Return
wait_for 10 window_gone "$box" || fail "Return did not dismiss the box"
type_text abc
sleep 1
shoot_field "$out/weston-typing-field.png"
(($(convert "$out/weston-typing-field.png" txt:- | grep -c '#308CC6') == 0)) || fail "the keys typed as the box went are lost: the last answer is still selected ($out/weston-typing-field.png)"
echo "typed as the box went: the field took the keys ($out/weston-typing-field.png)"
