#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole games with the keyboard alone, as a player who knows every face: Tab to the button,
# Space or Return to press it, Return to dismiss each box. Each face is read from a screenshot by
# the face reader and its answer typed; each verdict and the tally are read as a screen reader
# reads them. Games go on until one is perfect: ten « Bien » and the tally « 10 ». A face whose
# head hides its eyes (the mask) stands for fifteen answers, and its round is a guess; any other
# face answered wrong fails the test. No verdict box may cover the face. Before the games, Alt+M
# opens the menu, S the scores, which a screen reader finds as a dialog that reads its sentence;
# minimised, the next "Scores" brings them back; Escape leaves them, and their close box (Alt+F4)
# closes them.
#   keyboard-game.sh PROGRAM FACEREADER
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/atspi.sh"
source "$(dirname "$0")/face-reading.sh"
out=${E2E_OUT:-.}
reader=$2
MAX_GAMES=${MAX_GAMES:-25}
x11_start
atspi_start

reader_start "$reader" "$X11_TMP"
X11_PIDS+=("$READER_PID")

box_clear_of_face() {
  local x y w h
  read -r x y w h < <(framed "$1")
  local fw=$((73 * FACE_SCALE)) fh=$((64 * FACE_SCALE))
  ((x >= FACE_X + fw || x + w <= FACE_X || y >= FACE_Y + fh || y + h <= FACE_Y))
}

game_start "$1"

# The menu by its access key: nothing typed into the answer. The scores window stays on Escape and
# goes by its close box, which the window manager's Alt+F4 reaches.
wait_for 10 atspi_read field Réponse >/dev/null || fail "the answer field is not read out as Réponse"
xdotool key alt+m
wait_for 5 atspi_read menu >/dev/null || fail "Alt+M opened no menu"
[[ -z $(atspi_read field Réponse) ]] || fail "Alt+M typed into the answer field"
xdotool key s
scores=$(wait_for 5 open_box) || fail "S in the menu opened no scores window"
dialog=$(wait_for 5 atspi_read dialog) || fail "the scores window is not read out as a dialog"
[[ $dialog == $'Mirthwick\nVotre meilleur score est de  smileys trouvés en  secondes' ]] ||
  fail "the scores dialog reads: $dialog"
# Minimised, the scores window comes back with the next "Scores".
xdotool windowminimize "$scores"
wait_for 5 window_gone "$scores" || fail "the scores window did not minimise"
xdotool key alt+m
wait_for 5 atspi_read menu >/dev/null || fail "Alt+M opened no menu the second time"
xdotool key s
wait_for 5 sh -c "xdotool search --onlyvisible --name '^Mirthwick\$' | grep -qx $scores" ||
  fail "the second Scores did not bring back the minimised scores window"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Mirthwick$' | grep -qx "$scores" || fail "Escape closed the scores window"
xdotool key alt+F4
wait_for 5 window_gone "$scores" || fail "Alt+F4 did not close the scores window"
wait_for 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$GAME_WIN" || fail "the main window did not get the focus back"

read_face || fail "no face on the screen before the first game"
games=0
while :; do
  ((++games))
  xdotool key Tab space                                 # "Démarrer"
  right=0 guessed=0 shown=${FACES[*]}
  for round in 1 2 3 4 5 6 7 8 9 10; do
    wait_for 10 button_on_view $((round + 1)) || fail "round $round, and the button on view is $(atspi_read button)"
    read_new_face "$shown" "game $games, round $round"
    shown=${FACES[*]}
    answer=${FACES[0]}
    # The answer typed so far is selected: typing replaces it.
    xdotool type --delay 15 -- "$answer"
    [[ $(atspi_read field Réponse) == "$answer" ]] || fail "typed $answer, the field reads $(atspi_read field Réponse)"
    if ((round % 2)); then xdotool key Tab space; else xdotool key Tab Return; fi
    box=$(wait_for 10 open_box) || fail "no verdict in game $games, round $round"
    box_clear_of_face "$box" || fail "the verdict box covers the face ($(framed "$box") over $FACE_X,$FACE_Y)"
    verdict=$(wait_for 5 atspi_read box) || fail "the verdict of round $round is not read out"
    if [[ $verdict == Bien ]]; then
      ((++right))
    elif verdict_fits "$verdict"; then
      ((++guessed))
    else
      screenshot "$out/keyboard-game-wrong.png"
      fail "answered $answer to a face that stands for ${FACES[*]}: $verdict"
    fi
    if ((round == 10 && right == 10)); then screenshot "$out/keyboard-game-verdict.png"; fi
    xdotool key Return
    wait_for 10 window_gone "$box" || fail "Return did not dismiss the verdict of round $round"
  done
  read_tally "$right"
  box_clear_of_face "$TALLY" || fail "the tally box covers the face"
  ((right == 10)) && screenshot "$out/keyboard-game-tally.png"
  xdotool key Return
  wait_for 10 window_gone "$TALLY" || fail "Return did not dismiss the tally"
  echo "game $games: $right right, $guessed rounds behind a mask"
  ((right == 10)) && break
  ((games < MAX_GAMES)) || fail "no perfect game in $games: every one had a masked face guessed wrong"
  # The face after the tenth check is part of no game; the next start draws another.
  read_face || fail "no face on the screen after game $games"
done
wait_for 5 grep -qx 'score=10' "$XDG_CONFIG_HOME/Ostvar.ini" ||
  fail "the perfect game is not the record: $(cat "$XDG_CONFIG_HOME/Ostvar.ini")"
echo "a perfect game with the keyboard alone, in game $games"
