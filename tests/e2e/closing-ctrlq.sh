#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+Q in the middle of a game with the scores window open, left to run at its own speed: the
# window shrinks away step by step and the program ends with status 0, leaving the record alone.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
closing_start "$1"
into_a_game
open_scores
log_sizes
xdotool key ctrl+q
begin=$(now_ms)
expect_end 5 "$begin"
shrank_away
