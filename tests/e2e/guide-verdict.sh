#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 while a verdict waits, on the real program: on a screen of GUIDE_SCREEN pixels at the scale
# GUIDE_SCALE (1, 1.5 or 2), a wrong answer brings up « Faux, ... »; F1 then shows "Comment jouer"
# beside the game window and its box, within the screen, readable; the wheel scrolls it; Escape
# closes it, Return dismisses the box, and the game goes on to the next face.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/guide-common.sh"
out=${E2E_OUT:-.}
scale=${GUIDE_SCALE:-1}
X11_SCREEN=${GUIDE_SCREEN:-1366x768}
x11_start
export QT_SCALE_FACTOR=$scale
game_start "$1"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')

apart() { (($1 >= $5 + $7 || $1 + $3 <= $5 || $2 >= $6 + $8 || $2 + $4 <= $6)); }

# "Démarrer", then a wrong answer and Return: the verdict box waits.
xdotool windowactivate --sync "$GAME_WIN"
xdotool key Return
xdotool type --delay 20 'faux'
xdotool key Return
box=$(wait_for 10 open_box) || fail "no verdict box after a wrong answer"

xdotool key F1
guide=$(wait_for 10 one_guide) || fail "F1 over the verdict box opened no guide"
[[ -n $(open_box) ]] || fail "the verdict box went away when the guide opened"

name=guide-verdict-${X11_SCREEN}-$scale
yellow=0
# Yellow pixels of the guide in a fresh screenshot (to $1): the faces' heads.
yellow_in() {
  screenshot "$1"
  read -r gx gy gw gh < <(framed "$guide")
  yellow=$(yellow_pixels "$1" "$gx" "$gy" "$gw" "$gh")
}
# Painted once its first words are on view: the window is no longer a blank.
painted() { yellow_in "$out/$name.png"; [[ $(convert "$out/$name.png" -crop "${gw}x${gh}+$gx+$gy" +repage -format '%k' info:) -gt 8 ]]; }
wait_for 10 painted || fail "the guide is not painted"
read -r mx my mw mh < <(framed "$GAME_WIN")
read -r bx by bw bh < <(framed "$box")
echo "on $X11_SCREEN at $scale: guide ${gw}x${gh} at $gx,$gy; game ${mw}x${mh} at $mx,$my;" \
  "box ${bw}x${bh} at $bx,$by; $yellow yellow pixels; $out/$name.png"
((gx >= 0 && gy >= 0 && gx + gw <= sw && gy + gh <= sh)) ||
  fail "the guide (${gw}x${gh} at $gx,$gy) runs off the ${sw}x$sh screen"
apart "$gx" "$gy" "$gw" "$gh" "$mx" "$my" "$mw" "$mh" ||
  fail "the guide covers the game window"
apart "$gx" "$gy" "$gw" "$gh" "$bx" "$by" "$bw" "$bh" ||
  fail "the guide covers the verdict box"

# The wheel scrolls it, where there is more of it than the window shows; the faces are on view
# at once or once scrolled (a small screen shows the opening words first), a few at the least.
faces=$yellow
before=$(import -window "$guide" -format '%#' info:)
xdotool mousemove --window "$guide" $((gw / 2)) $((gh / 2))
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done
scrolled() { [[ $(import -window "$guide" -format '%#' info:) != "$before" ]]; }
if wait_for 3 scrolled; then
  yellow_in "$out/$name-scrolled.png"
  echo "the wheel scrolls the guide: $yellow yellow pixels in $out/$name-scrolled.png"
  ((yellow > faces)) && faces=$yellow
else
  echo "the whole guide is on view"
fi
((faces >= 3 * 400)) || fail "only $faces yellow pixels in the guide: its faces are not shown"

# Escape closes it; the box, still there, takes Return, and the next round begins.
xdotool windowactivate --sync "$guide"
xdotool key Escape
wait_for 10 no_guide || fail "Escape did not close the guide"
[[ $(open_box) == "$box" ]] || fail "the verdict box did not wait for the guide to close"
xdotool key Return
wait_for 10 window_gone "$box" || fail "Return after the guide did not dismiss the verdict box"
xdotool type --delay 20 'encore'
xdotool key Return
dismiss_box "the second answer"
kill -0 "$GAME_PID" || fail "the game ended"
echo "F1 over the verdict: the guide beside the game, closed, and the game went on"
