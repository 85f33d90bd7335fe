# SPDX-License-Identifier: GPL-3.0-or-later
# Playing by the face reader (tools/facereader), for the X11 and the Wayland harnesses alike: it
# composes the faces once and then reads one screenshot per line. Source it after the harness,
# which gives the screenshot function and an atspi_read.

# reader_start FACEREADER FOLDER: starts the reader beside the test; READER_PID names it.
reader_start() {
  READER_DIR=$2
  coproc READER { "$1" --serve 2>"$READER_DIR/reader.log"; }
}

# The face on screen now: FACE_X, FACE_Y and FACE_SCALE say where it is, FACES holds its
# answers, one or more.
read_face() {
  local shot=$READER_DIR/face.png line
  screenshot "$shot"
  echo "$shot" >&"${READER[1]}"
  read -r line <&"${READER[0]}" || fail "the face reader stopped: $(cat "$READER_DIR/reader.log")"
  [[ $line != none ]] || { read -r line <&"${READER[0]}"; return 1; }
  FACE_X=${line%%,*}; line=${line#*,}; FACE_Y=${line%% *}; FACE_SCALE=${line#* }
  FACES=()
  while read -r line <&"${READER[0]}" && [[ -n $line ]]; do FACES+=("$line"); done
}

# Waits until button NUMBER is the one on view: the check before it has drawn the next smiley.
button_on_view() { [[ $(atspi_read button) == "$1" ]]; }

# Reads the face until it is no longer the one before: it is repainted a moment after the draw.
# The same smiley twice in a row is rare, but it happens; then the face is taken as it is.
read_new_face() {
  local before=$1 deadline=$((SECONDS + 5))
  while :; do
    read_face || fail "no face of the game on the screen ($2)"
    [[ ${FACES[*]} != "$before" ]] || ((SECONDS > deadline)) && return 0
    sleep 0.1
  done
}

# verdict_fits VERDICT: the verdict is one that a face read as FACES may get when its first
# answer is given: « Bien », or for a face that stands for several answers (the mask hides
# what tells them apart), « Faux » with one of the others.
verdict_fits() {
  [[ $1 == Bien ]] && return 0
  ((${#FACES[@]} > 1)) && [[ $1 == "Faux, la bonne réponse était "* ]] &&
    printf '%s\n' "${FACES[@]}" | grep -qxF -- "${1#Faux, la bonne réponse était }"
}

# read_tally RIGHT: waits for the tally box (TALLY names it) and checks that it reads out RIGHT
# right answers and the seconds they took.
read_tally() {
  local text
  TALLY=$(wait_for 10 open_box) || fail "no tally box"
  text=$(wait_for 5 atspi_read box) || fail "the tally is not read out"
  [[ $text =~ ^\ ?Vous\ avez\ $1\ bonne\(s\)\ réponse\(s\)\ en\ [0-9]+\ secondes$ ]] ||
    fail "$1 right answers, and the tally says: $text"
}
