#!/usr/bin/env bash
# "Fermer" from the menu, in the middle of a game with the scores window open: the window shrinks
# (caught on a screenshot) and the program ends with status 0, leaving the stored record alone.
# The player presses Return while it shrinks and a clock tick falls due: the verdict box comes up
# over the half-shrunk window, the animation waits for it, and goes on once it is dismissed.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
closing_start "$1"
into_a_game
open_scores
while_frozen() {
  xdotool key Return                        # "Verifier", for round 2
  sleep 1.1
}
log_sizes
watch_animation height
open_menu_item 2                            # "Fermer"
begin=$(now_ms)
shoot_frozen closing-menu.png
box=$(wait_for 10 verdict_box) || fail "no verdict box for the Return pressed during the animation"
screenshot "$out/closing-menu-verdict.png"
kill -0 "$GAME_PID" || fail "the program ended with the verdict box up"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
expect_end 5 "$begin"
shrank_away
