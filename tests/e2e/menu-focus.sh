#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard comes back to the answer field after the menu bar held it while another window had
# the keyboard: Alt+M opens the menu, Escape closes it and leaves the menu bar taking the arrows,
# F1 opens the guide, Escape closes the guide and the main window has the keyboard again. Return
# then starts the game, and the next keys are typed into the answer field.
#   menu-focus.sh PROGRAM
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/atspi.sh"
source "$(dirname "$0")/face-reading.sh"
x11_start
atspi_start
game_start "$1"

active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
wait_for 10 atspi_read field Réponse >/dev/null || fail "the answer field is not read out as Réponse"
xdotool key alt+m
wait_for 5 atspi_read menu >/dev/null || fail "Alt+M opened no menu"
xdotool key Escape
menu_closed() { ! atspi_read menu >/dev/null; }
wait_for 5 menu_closed || fail "Escape left the menu open"
xdotool key F1
guide=$(wait_for 10 xdotool search --onlyvisible --name '^Comment jouer$') || fail "F1 opened no guide"
wait_for 5 active_is "$guide" || fail "the guide did not get the keyboard"
xdotool key Escape
wait_for 5 active_is "$GAME_WIN" || fail "Escape in the guide did not give the main window the keyboard back"

xdotool key Return
wait_for 5 button_on_view 2 || fail "Return after the guide did not start the game: the button on view is $(atspi_read button)"
xdotool type --delay 20 'ab'
wait_for 5 test "$(atspi_read field Réponse)" = ab || fail "typed ab after the guide, and the answer field reads $(atspi_read field Réponse)"
echo "after the menu and the guide, Return started the game and the keys went to the answer field"
