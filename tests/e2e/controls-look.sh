#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The skinned button and frame on a real X server: the "Smiley" frame with its caption gap, and
# the start button at rest, under the pointer, pressed, and at rest again once the pointer has
# left. Pixels are read from screenshots, which stay in the build folder.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
game_start "$1"

client_area

# Where the layout puts things, in client pixels: the frame at (8, 0), 105 x 153; the start
# button at (24, 120), 73 x 17.
button_x=24 button_y=120

# shot_pixel NAME X Y: the colour at a client point of the screenshot NAME, as RRGGBB.
shot_pixel() { pixel "$out/controls-$1.png" $((left + $2)) $((client_top + $3)); }

shoot() {
  sleep 0.4
  screenshot "$out/controls-$1.png"
  convert "$out/controls-$1.png" -crop "122x${height}+${left}+${top}" +repage -filter point \
    -resize 400% "$out/controls-$1-x4.png"
}

expect() {
  local what=$1 got=$2 want=$3
  [[ $got == "$want" ]] || fail "$what: $got, expected $want"
}


xdotool mousemove 1 1
shoot rest
expect "frame, left line" "$(shot_pixel rest 8 80)" D0D0BF
expect "frame, bottom line" "$(shot_pixel rest 60 152)" D0D0BF
expect "button outline, left" "$(shot_pixel rest $button_x $((button_y + 8)))" 003C74
expect "button outline, top" "$(shot_pixel rest $((button_x + 36)) $button_y)" 003C74
rest_ring=$(shot_pixel rest $((button_x + 1)) $((button_y + 8)))
warm "$rest_ring" && fail "the resting button has a warm ring ($rest_ring)"

# The top line runs through the caption's middle; find it left of the caption, then look for the
# gap the caption leaves in it.
line_y=
for y in 4 5 6 7 8; do
  [[ $(shot_pixel rest 12 $y) == D0D0BF ]] && line_y=$y && break
done
[[ -n $line_y ]] || fail "no top line left of the caption"
expect "top line right of the caption" "$(shot_pixel rest 100 $line_y)" D0D0BF
gap=0
for x in $(seq 24 60); do
  [[ $(shot_pixel rest $x $line_y) != D0D0BF ]] && gap=$((gap + 1))
done
((gap > 20)) || fail "the caption leaves no gap in the top line ($gap pixels)"

xdotool mousemove --window "$GAME_WIN" $((button_x + 36)) $((height - 162 + button_y + 8))
shoot hover
hover_ring=$(shot_pixel hover $((button_x + 1)) $((button_y + 8)))
warm "$hover_ring" || fail "no warm ring under the pointer ($hover_ring)"
expect "hover outline" "$(shot_pixel hover $button_x $((button_y + 8)))" 003C74

xdotool mousedown 1
shoot pressed
pressed_face=$(shot_pixel pressed $((button_x + 4)) $((button_y + 8)))
warm "$pressed_face" && fail "the pressed button still shows the hover ring ($pressed_face)"
(( 16#${pressed_face:0:2} <= 0xE8 )) || fail "the pressed face is not sunken ($pressed_face)"

# Dragged off with the button held: the leave test finds the pointer outside and the resting
# look comes back; releasing away from the button starts no game.
xdotool mousemove 1 1
shoot left
xdotool mouseup 1
left_ring=$(shot_pixel left $((button_x + 1)) $((button_y + 8)))
warm "$left_ring" && fail "the hover ring stayed after the pointer left ($left_ring)"
[[ $(shot_pixel left $((button_x + 4)) $((button_y + 8))) != "$pressed_face" ]] \
  || fail "the pressed look stayed after the pointer left"
sleep 0.3
[[ $(titled_windows) -eq 1 ]] || fail "a release away from the button opened a box"
echo "frame and button looks seen: rest, hover, pressed, rest again"
