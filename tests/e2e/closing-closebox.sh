#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The close box, asked politely through the window manager, in the middle of a game with the
# scores window open. While the window shrinks, the close box is asked again, Alt+F4 is pressed
# and Ctrl+Q too: none of them starts a second animation or takes the window away early, and the
# program ends with status 0, leaving the record alone.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
closing_start "$1"
into_a_game
open_scores
while_frozen() {
  wmctrl -i -c "$GAME_WIN"
  xdotool key alt+F4
  xdotool key ctrl+q
}
log_sizes
watch_animation width
wmctrl -i -c "$GAME_WIN"
begin=$(now_ms)
shoot_frozen closing-closebox.png
expect_end 5 "$begin"
shrank_away
