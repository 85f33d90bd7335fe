#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 on the real program: "Comment jouer" opens on a 1366 x 768 screen (at the pixel ratio
# GUIDE_SCALE asks for) beside the game window, shows its faces, stays one window, comes back from
# minimised, closes on Escape, and opens again where and as it first opened.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/guide-common.sh"
out=${E2E_OUT:-.}
scale=${GUIDE_SCALE:-1}
X11_SCREEN=$((1366 * scale))x$((768 * scale))
x11_start
export QT_SCALE_FACTOR=$scale
game_start "$1"

no_guide || fail "a guide is open before F1"
xdotool key F1
guide=$(wait_for 10 one_guide) || fail "F1 opened no window titled Comment jouer"

# The faces are on view once the plain yellow head shows in a good many of them.
shot=$out/guide-ratio$scale.png
yellow=0
painted() {
  screenshot "$shot"
  read -r gx gy gw gh < <(framed "$guide")
  yellow=$(yellow_pixels "$shot" "$gx" "$gy" "$gw" "$gh")
  ((yellow >= 12 * 300 * scale * scale))
}
wait_for 10 painted || fail "only $yellow yellow pixels in the guide: the faces are not shown"
echo "the guide with its frame: ${gw}x${gh} at $gx,$gy on a $X11_SCREEN screen, $yellow yellow pixels"
((gx >= 0 && gy >= 0 && gx + gw <= 1366 * scale && gy + gh <= 768 * scale)) ||
  fail "the guide (${gw}x${gh} at $gx,$gy) runs off the $X11_SCREEN screen"
read -r mx my mw mh < <(framed "$GAME_WIN")
((gx >= mx + mw || gx + gw <= mx)) ||
  fail "the guide (${gw}x${gh} at $gx,$gy) covers the game window (${mw}x${mh} at $mx,$my)"

# Its place and size, framed and not, and what it shows, for the openings after this one.
where() { echo "$(framed "$1") $(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4}
  /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')"; }
first_where=$(where "$guide")
convert "$shot" -crop "${gw}x${gh}+$gx+$gy" +repage "$out/guide-ratio$scale-first.png"

# A second F1, on the main window and on the guide, brings back the same one.
xdotool windowactivate --sync "$GAME_WIN"
xdotool key F1
wait_for 10 one_guide >/dev/null || fail "a second F1 did not leave exactly one guide"
[[ $(one_guide) == "$guide" ]] || fail "a second F1 opened another guide"
xdotool key F1
[[ $(one_guide) == "$guide" ]] || fail "F1 on the guide opened another guide"

# Minimised, it comes back on F1.
xdotool windowminimize --sync "$guide"
wait_for 10 no_guide || fail "the guide did not minimise"
xdotool windowactivate --sync "$GAME_WIN"
xdotool key F1
wait_for 10 one_guide >/dev/null || fail "F1 did not bring the minimised guide back"
[[ $(one_guide) == "$guide" ]] || fail "F1 opened another guide instead of the minimised one"

# Escape closes it, and the game is still there.
xdotool windowactivate --sync "$guide"
xdotool key Escape
wait_for 10 no_guide || fail "Escape did not close the guide"
kill -0 "$GAME_PID" || fail "the game ended with the guide"
[[ -n $(first_window) ]] || fail "the main window went away with the guide"

# Opened again once closed, it is where the first opening put it, as large, and shows the same
# pixels: the window manager's frame was known before it ever framed the guide.
xdotool windowactivate --sync "$GAME_WIN"
xdotool key F1
[[ $(wait_for 10 one_guide) == "$guide" ]] || fail "F1 after Escape did not bring the guide back"
again=$(where "$guide")
[[ $again == "$first_where" ]] ||
  fail "the guide opened at $first_where (frame x y w h, client x y w h) and again at $again"
differing=unknown
same_pixels() {
  screenshot "$out/guide-ratio$scale-again-whole.png"
  convert "$out/guide-ratio$scale-again-whole.png" -crop "${gw}x${gh}+$gx+$gy" +repage \
    "$out/guide-ratio$scale-again.png"
  differing=$(compare -metric AE "$out/guide-ratio$scale-first.png" "$out/guide-ratio$scale-again.png" null: 2>&1) || true
  [[ $differing == 0 ]]
}
wait_for 10 same_pixels ||
  fail "the guide opened again shows $differing pixels other than at its first opening ($out/guide-ratio$scale-again.png)"
echo "opened again: at $again (frame x y w h, client x y w h), as at the first opening, the same pixels"
xdotool key Escape
wait_for 10 no_guide || fail "Escape did not close the guide opened again"
echo "F1 shows Comment jouer: one window, back from minimised, closed by Escape"
