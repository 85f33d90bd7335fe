#!/usr/bin/env bash
# "Fermer" from the menu, in the middle of a game with the scores window open: the window shrinks
# (caught on a screenshot) and the program ends with status 0, leaving the stored record alone.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
closing_start "$1"
into_a_game
open_scores
log_sizes
watch_animation height
open_menu_item 2                            # "Fermer"
begin=$(now_ms)
shoot_frozen closing-menu.png
expect_end 5 "$begin"
shrank_away
