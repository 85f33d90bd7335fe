#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshot from the real program: the game window at twice its size, during a
# game, with the right answer for the face on view typed in. The face reader names that answer, and
# the rest of the game proves it: the first answer alone is right, so the game must keep a record
# of 1. Run by `make screenshot`; remake it after any change to the look.
#   readme-screenshot.sh <mirthwick> <facereader> <output.png>
source "$(dirname "$0")/../tests/e2e/x11.sh"
game=$1 reader=$2 output=$3
export QT_SCALE_FACTOR=2
x11_start
game_start "$game"
ini=$XDG_CONFIG_HOME/Ostvar.ini

xdotool key Return                        # Entrée in the answer field: "Démarrer"
shot=$X11_TMP/face.png
answer=
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  sleep 0.5                               # let the new face be painted before it is read
  import -window "$GAME_WIN" "$shot"
  status=0
  answers=$("$reader" "$shot") || status=$?
  if [[ $status -eq 0 ]]; then answer=$answers; break; fi
  # Several answers share this face (a mask hides the eyes): none of them is sure, so start again.
  [[ $status -eq 3 ]] || fail "the face reader found no face (status $status)"
  echo "this face could be any of $(tr '\n' ' ' <<<"$answers"); starting a new game" >&2
  for round in 1 2 3 4 5 6 7 8 9 10; do
    xdotool type --delay 20 "zz"; xdotool key Return; dismiss_box "round $round"
  done
  dismiss_box "the tally"
  xdotool key Return
done
[[ -n $answer ]] || fail "ten games in a row began with a face of several answers"

xdotool type --delay 40 -- "$answer"
sleep 0.5
import -window "$GAME_WIN" "$shot"

xdotool key Return
dismiss_box "the answer $answer"
for round in 2 3 4 5 6 7 8 9 10; do
  xdotool type --delay 20 "zz"; xdotool key Return; dismiss_box "round $round"
done
dismiss_box "the tally"
wait_for 10 grep -qx 'score=1' "$ini" >/dev/null \
  || fail "the game did not take $answer as the right answer: $(cat "$ini" 2>/dev/null)"
cp "$shot" "$output"
echo "$output: the face of $answer, answered, at twice the size ($(identify -format '%wx%h' "$output"))"
