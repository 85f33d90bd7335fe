#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's "press" (AT-SPI doAction) does what a click does at that moment: nothing while
# a verdict or tally box is open over the window, nothing while the window shrinks away. Pressed
# under the verdict box of round 1, the check button, « Scores », « Fermer » and the menu bar's
# « Menu » do nothing; on the last round neither the verdict box nor the tally box gets a second
# box over it, and the game finishes once; after Ctrl+Q, presses of the button on view open no
# box, the program ends, and the record is not touched, in round 1 and in round 10.
#   atspi-presses.sh PROGRAM
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/atspi.sh"
out=${E2E_OUT:-.}
here=$(dirname "$0")
x11_start
atspi_start

atspi_press() { timeout 10 /usr/bin/python3 "$here/atspi-press.py" "$@" 2>/dev/null; }
record=$XDG_CONFIG_HOME/Ostvar.ini

# Waits for the box after a check, and makes sure no second one joins it after a press.
press_under_box() {
  wait_for 10 box_count_is 2 || fail "no box after $1"
  local rc=0
  atspi_press "${@:2}" || rc=$?
  # 124: the press was still waiting, for a box of its own, when its time ran out.
  ((rc == 0 || rc == 124)) || fail "nothing to press under the box after $1 (${*:2})"
  # A press that got through opens its box a moment later.
  sleep 0.5
  box_count_is 2 || { screenshot "$out/atspi-presses-stacked.png"; fail "a press of ${*:2} under the box after $1 gave $(( $(titled_windows) - 1 )) boxes"; }
}

dismiss() {
  dismiss_box "$1"
  wait_for 5 box_count_is 1 || fail "a box is still open after $1"
}

button_on_view_is() { [[ $(atspi_read button) == "$1" ]]; }

# The answer field has the focus; Return in it checks with the button on view.
check_round() { xdotool key Return; }

start_game() {
  game_start "$1"
  wait_for 10 atspi_read field Réponse >/dev/null || fail "the game is not on the accessibility bus"
  wait_for 10 atspi_press button || fail "Démarrer could not be pressed"
  wait_for 10 button_on_view_is 2 || fail "the game did not start: the button on view is $(atspi_read button)"
}

# Round 1, with the verdict box open: the check button, « Scores » and « Fermer » do nothing.
start_game "$1"
check_round
press_under_box "round 1" button
press_under_box "round 1" menu Scores
press_under_box "round 1" menu Fermer
# « Menu » on the menu bar: its press shows the menu, which must not stay open under the box.
press_under_box "round 1" menu Menu
sleep 0.3
! atspi_read menu >/dev/null || { screenshot "$out/atspi-presses-menu.png"; fail "the menu opened under the box of round 1"; }
screenshot "$out/atspi-presses-round1.png"
dismiss "round 1"
wait_for 5 button_on_view_is 3 || fail "after round 1, the buttons on view are not round 2's alone ($(atspi_read button))"
kill -0 "$GAME_PID" 2>/dev/null || fail "« Fermer » pressed under the box closed the game"

# Rounds 2 to 9 as a player plays them; round 10 with presses under its verdict and its tally.
for round in 2 3 4 5 6 7 8 9; do
  check_round
  dismiss "round $round"
  wait_for 5 button_on_view_is $((round + 2)) || fail "round $round did not pass on"
done
check_round
press_under_box "round 10" button
dismiss_box "the verdict of round 10"
wait_for 10 box_count_is 2 || fail "no tally after round 10"
tally=$(wait_for 5 atspi_read box) || fail "the tally is not read out"
[[ $tally == " Vous avez "* ]] || fail "the box after round 10 reads: $tally"
press_under_box "the tally" button
dismiss "the tally"
sleep 0.5
box_count_is 1 || fail "another box came after the tally: $(atspi_read box)"
wait_for 5 button_on_view_is 1 || fail "Démarrer is not the button on view after the game"
grep -q '^score=0$' "$record" || fail "the game was not saved: $(cat "$record" 2>/dev/null)"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
wait_for 5 window_gone "$GAME_WIN" || fail "the window outlived the game"

# Presses during the shrink: in round 1, and in round 10, where a press would finish the game.
closing_presses() {
  local before presses count
  before=$(cat "$record" 2>/dev/null || true)
  # A press that got through would wait on its box; the time limit ends the presses then.
  presses=$(atspi_press closing 6) || true
  count=$(grep -c '^press$' <<<"$presses" || true)
  ((count >= 1)) || fail "no press reached the shrinking window in $1"
  if [[ $presses == *box* ]] || open_box >/dev/null; then
    screenshot "$out/atspi-presses-closing.png"
    fail "a press during the shrink in $1 opened a box"
  fi
  wait_for 10 sh -c "! kill -0 $GAME_PID 2>/dev/null" || fail "the game did not end after Ctrl+Q in $1 ($count presses)"
  [[ $(cat "$record" 2>/dev/null || true) == "$before" ]] || fail "the record changed during the shrink in $1: $(cat "$record")"
  echo "$1: $count presses during the shrink"
}

start_game "$1"
closing_presses "round 1"

start_game "$1"
for round in 1 2 3 4 5 6 7 8 9; do
  check_round
  dismiss "round $round"
  wait_for 5 button_on_view_is $((round + 2)) || fail "round $round did not pass on"
done
closing_presses "round 10"
echo "PASS: no press over the accessibility bus got past a box or the shrink"
