#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game under Wayland with the keyboard alone, answered right: each face is read from a
# screenshot by the face reader and its answer typed, Return checks it, and each verdict and the
# tally are read as a screen reader reads them. A face whose head hides its eyes (the mask) stands
# for several answers, and its round is a guess; any other face answered wrong fails the test.
# Before the game, Alt+M opens the menu without typing into the answer field; after it, the
# tally's count of « Bien » is the record on disk; then F1 opens the guide. WL_SCALE=2 plays it on
# a screen at scale 2. Under sway, or under weston where Qt draws the frames with WESTON=1 (a
# weston that closes windows at once: see tests/e2e/weston-typing.sh).
#   wayland-keyboard-game.sh PROGRAM FACEREADER
if [[ -n ${WESTON:-} ]]; then
  source "$(dirname "$0")/weston.sh"
  weston_start close-animation=none
  shots=${E2E_OUT:-.}/weston-keyboard-game
else
  source "$(dirname "$0")/wayland.sh"
  wayland_start
  shots=${E2E_OUT:-.}/wayland-keyboard-game-scale${WL_SCALE:-1}
fi
source "$(dirname "$0")/face-reading.sh"
session_atspi_start
game_start "$1"
reader_start "$2" "$WL_TMP"
WL_PIDS+=("$READER_PID")
pointer_away

wait_for 10 atspi_read field Réponse >/dev/null || fail "the answer field is not read out as Réponse"
wait_for 10 main_has_keyboard || fail "the main window never got the keyboard"
alt_key m
if ! wait_for 5 atspi_read menu >/dev/null; then
  [[ -z $(atspi_read field Réponse) ]] || fail "Alt+M typed into the answer field"
  # On a loaded machine the first key can reach the compositor before it has handed the new
  # window the keyboard, and be dropped there: neither a menu nor a typed "m". Once more.
  alt_key m
  wait_for 5 atspi_read menu >/dev/null || fail "Alt+M opened no menu"
fi
[[ -z $(atspi_read field Réponse) ]] || fail "Alt+M typed into the answer field"
key Escape
key Escape
menu_closed() { ! atspi_read menu >/dev/null; }
wait_for 5 menu_closed || fail "Escape left the menu open"

read_face || { screenshot "$shots-start.png"; fail "no face on the screen at the start ($shots-start.png)"; }
((FACE_SCALE == ${WL_SCALE:-1})) || fail "the face is drawn at scale $FACE_SCALE on a screen at scale ${WL_SCALE:-1}"
key Return                                # "Démarrer", the button on view
# As with Alt+M: on a loaded machine the compositor may still be handing the keyboard back from the
# closed menu and drop the key, or the menu bar may still hold the keyboard and open its menu on
# Return. The game has not started then (the first button is still on view): close any menu, and
# press Return again.
for attempt in 1 2 3; do
  wait_for 5 button_on_view 2 && break
  [[ $(atspi_read button) == 1 ]] || fail "Return on Démarrer, and the button on view is $(atspi_read button)"
  ((attempt < 3)) || fail "three times Return on Démarrer, and no game started"
  if atspi_read menu >/dev/null; then
    key Escape
    key Escape
    wait_for 5 menu_closed || fail "Escape left the menu open"
  fi
  key Return
done
right=0 guessed=0 shown=${FACES[*]}
for round in 1 2 3 4 5 6 7 8 9 10; do
  wait_for 10 button_on_view $((round + 1)) || fail "round $round, and the button on view is $(atspi_read button)"
  read_new_face "$shown" "round $round"
  shown=${FACES[*]}
  type_text "${FACES[0]}"
  [[ $(atspi_read field Réponse) == "${FACES[0]}" ]] || fail "typed ${FACES[0]}, the field reads $(atspi_read field Réponse)"
  key Return
  box=$(wait_for 10 open_box) || fail "no verdict in round $round"
  verdict=$(wait_for 5 atspi_read box) || fail "the verdict of round $round is not read out"
  if [[ $verdict == Bien ]]; then ((++right)); elif verdict_fits "$verdict"; then ((++guessed)); else
    screenshot "$shots-wrong.png"
    fail "answered ${FACES[0]} to a face that stands for ${FACES[*]}: $verdict"
  fi
  key Return
  wait_for 10 window_gone "$box" || fail "Return did not dismiss the verdict of round $round"
done
read_tally "$right"
screenshot "$shots-tally.png"
key Return
wait_for 10 window_gone "$TALLY" || fail "Return did not dismiss the tally"
wait_for 5 grep -qx "score=$right" "$(settings_file)" || fail "$right right, and the record reads $(cat "$(settings_file)")"
echo "a game with the keyboard at scale ${WL_SCALE:-1}: $right right, $guessed behind a mask; the tally and the record agree"

# F1: the guide, a window of its own, pressed once the main window has the keyboard back from the
# tally. On a loaded machine a key sent as the compositor hands the keyboard on was once lost under
# weston, as the first Alt+M above can be: no guide then, and the main window still has the
# keyboard. Once more.
wait_for 10 main_has_keyboard || fail "the main window did not get the keyboard back after the tally"
key F1
if ! wait_for 5 titled_open "Comment jouer"; then
  main_has_keyboard || fail "F1 opened no guide, and the main window lost the keyboard"
  key F1
  wait_for 10 titled_open "Comment jouer" || fail "F1 opened no window titled Comment jouer"
fi
screenshot "$shots-guide.png"
echo "F1 opened the guide"
