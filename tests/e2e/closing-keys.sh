#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+Q in the first round of a game on a store without a record, then Return after Return while
# the window shrinks, as a player who goes on playing: the keys no longer reach the leaving
# window, so no round is graded, no verdict box comes up and no record is written, and the
# program ends with status 0.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/closing-common.sh"
x11_start
game_start "$1"
click_client 60 128                         # "Démarrer": the answer field has the focus
# Every window that comes up on the screen, however briefly: a verdict box lives only until the
# next Return, too short for a search to see.
(stdbuf -oL xev -root -event substructure >"$X11_TMP/root") &
X11_PIDS+=($!)
sleep 0.3                                   # until xev has selected the root window's events
xdotool key ctrl+q
begin=$(now_ms)
# Enough for the nine other rounds, their verdicts and the tally twice over.
xdotool key --delay 15 $(printf 'Return %.0s' {1..40})
wait_for 10 game_gone || fail "the program still runs 10s after the close request"
status=0
wait "$GAME_PID" || status=$?
((status == 0)) || fail "the program ended with status $status"
maps=$(grep -c '^MapNotify' "$X11_TMP/root" || true)
((maps == 0)) || fail "$maps window(s) came up after the close request"
[[ ! -e "$XDG_CONFIG_HOME/Ostvar.ini" ]] || fail "a record was written: $(cat "$XDG_CONFIG_HOME/Ostvar.ini")"
echo "ended with status 0, $(($(now_ms) - begin)) ms after the close request, 40 presses of" \
  "Return later: no box came up and no record was written"
