#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The face on a real screen: the plain yellow smile before the start, a drawn face after
# "Démarrer" (a black outline and a face colour, not a blank box), the white strip right of the
# face, and a new face after the checks.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
game_start "$1"

# Picture1 lies at (24, 24) of the client area (the group box at 8 plus the picture at 16), 73 x 64;
# the client area is the bottom 162 pixels of the window, under the menu bar.
face_origin() {
  local info x y height
  info=$(xwininfo -id "$GAME_WIN")
  x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
  echo "$((x + 24)) $((y + height - 162 + 24))"
}

# face_pixels SHOT NAME: writes the picture box's pixels of a screenshot, one "x y #RRGGBB" a line.
face_pixels() {
  local left top
  read -r left top < <(face_origin)
  convert "$1" -crop "73x64+$left+$top" +repage "$out/$2.png"
  convert "$out/$2.png" -depth 8 txt:- | awk 'NR > 1 {split($1, p, /[,:]/); print p[1], p[2], $3}' >"$out/$2.txt"
}

# How many checked faces showed a colour other than white.
coloured=0

# The face colours the game can show, yellow first.
face_colours='#FFFF00 #FF0000 #FF8080 #FF8000 #808080 #8080FF #80FF80 #00FF00 #FF80FF #FFFFFF #0000FF'

# check_face NAME: the box shows a face: an outline, a face colour inside it, and a white strip
# right of the 64-pixel face.
check_face() {
  local pixels=$out/$1.txt black colour strip
  [[ $(wc -l <"$pixels") -eq $((73 * 64)) ]] || fail "$1: the crop is not 73 x 64"
  black=$(awk '$1 < 64 && $3 == "#000000"' "$pixels" | wc -l)
  ((black >= 40)) || fail "$1: only $black black pixels, no outline"
  # The commonest table colour in the face square, white aside (it is the surround too).
  colour=$(awk -v colours="$face_colours" 'BEGIN {split(colours, c, " "); for (i in c) ok[c[i]] = 1}
    $1 < 64 && ($3 in ok) && $3 != "#FFFFFF" {n[$3]++}
    END {best = ""; for (k in n) if (n[k] > n[best]) best = k; print best, n[best] + 0}' "$pixels")
  strip=$(awk '$1 >= 64 && $3 != "#FFFFFF"' "$pixels" | wc -l)
  ((strip == 0)) || fail "$1: $strip pixels of the strip right of the face are not white"
  if ((${colour#* } >= 40)); then
    echo "$1: commonest face colour ${colour% *} (${colour#* } pixels), $black black pixels"
    coloured=$((coloured + 1))
  else
    # A white face ("9"): the colour is the surround's, so the outline is all that shows it; a
    # red nose or a hat may still bring a few coloured pixels.
    echo "$1: white face, $black black pixels"
  fi
}

screenshot "$out/face-before-start.png"
face_pixels "$out/face-before-start.png" face-0
check_face face-0
[[ $(awk '$3 == "#FFFF00"' "$out/face-0.txt" | wc -l) -ge 200 ]] || fail "the starting face is not yellow"
coloured=0

click_client 60 128                       # "Démarrer"
sleep 0.3
screenshot "$out/face-after-start.png"
face_pixels "$out/face-after-start.png" face-1
check_face face-1

# Each check draws a new smiley once its verdict is dismissed. Two draws in a row may come out
# alike (about one in ten thousand), so of three checks at least two must change the face.
changed=0
for round in 1 2 3; do
  xdotool type --delay 20 "zz"
  click_client 60 128                     # "Verifier"
  dismiss_box "round $round"
  sleep 0.3
  screenshot "$out/face-after-check-$round.png"
  face_pixels "$out/face-after-check-$round.png" "face-$((round + 1))"
  check_face "face-$((round + 1))"
  cmp -s "$out/face-$round.txt" "$out/face-$((round + 1)).txt" || changed=$((changed + 1))
done
# One drawn face in eleven is white; four in a row would mean the colour is not shown.
((coloured > 0)) || fail "no face showed a colour"
((changed >= 2)) || fail "the face changed after only $changed of three checks"
echo "the face is drawn and follows the checks ($changed of 3 changed it)"
