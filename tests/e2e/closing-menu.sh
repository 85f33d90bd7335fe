#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Fermer" from the menu, in the middle of a game with the scores window open: the window shrinks
# (caught on a screenshot) and the program ends with status 0, leaving the stored record alone.
# The player presses Return while it shrinks and a clock tick falls due: the key no longer reaches
# the leaving window, so no verdict box comes up, and the animation goes on to the end.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
closing_start "$1"
into_a_game
open_scores
while_frozen() {
  xdotool key Return                        # would act on "Verifier", for round 2
  sleep 1.1
}
# Every window that comes up from here on: the menu, and nothing after it.
(stdbuf -oL xev -root -event substructure >"$X11_TMP/root") &
X11_PIDS+=($!)
sleep 0.3
log_sizes
watch_animation height
open_menu_item 2                            # "Fermer"
begin=$(now_ms)
shoot_frozen closing-menu.png
expect_end 5 "$begin"
maps=$(grep -c '^MapNotify' "$X11_TMP/root" || true)
((maps <= 1)) || fail "$((maps - 1)) window(s) besides the menu came up, for the Return pressed during the animation"
shrank_away
