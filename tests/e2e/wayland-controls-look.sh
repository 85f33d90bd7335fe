#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The button under Wayland, where the program learns where the pointer is only from the pointer
# events of its own windows: at rest, under the pointer, pressed, at rest after the click, at rest
# again when the pointer moves off the button within the window, and when it leaves the button
# and the window at once, with no move seen on the way out. Screenshots of the client area stay
# in the build folder.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
wayland_start
game_start "$1"

read -r left top width height < <(client_geometry "$GAME_WIN")
client_top=$((top + height - 162))
# Where the layout puts the start button, in client pixels: at (24, 120), 73 x 17.
button_x=24 button_y=120
ring_x=$((button_x + 1)) face_x=$((button_x + 4)) mid_y=$((button_y + 8))

# shoot NAME: the client area as it is on screen now.
shoot() { screenshot "$out/wayland-controls-$1.png" "$left" "$client_top" 122 162; }
# shot_pixel NAME X Y: the colour at a client point of the screenshot NAME, as RRGGBB.
shot_pixel() { pixel "$out/wayland-controls-$1.png" "$2" "$3"; }
sunken() { (( 16#${1:0:2} <= 0xE8 )) && ! warm "$1"; }

# Each look is waited for: the button paints it at the next event or tick of its own.
resting() {
  shoot "$1"
  local ring face
  ring=$(shot_pixel "$1" $ring_x $mid_y) face=$(shot_pixel "$1" $face_x $mid_y)
  ! warm "$ring" && ! sunken "$face"
}
hovered() { shoot hover && warm "$(shot_pixel hover $ring_x $mid_y)"; }
pressed() { shoot pressed && sunken "$(shot_pixel pressed $face_x $mid_y)"; }

resting rest || fail "the button does not rest at the start: ring $(shot_pixel rest $ring_x $mid_y)"
[[ $(shot_pixel rest $button_x $mid_y) == 003C74 ]] || fail "no dark blue outline: $(shot_pixel rest $button_x $mid_y)"

over_x=$((left + button_x + 36)) over_y=$((client_top + mid_y))
pointer_to $over_x $over_y
wait_for 5 hovered || fail "no warm ring under the pointer: $(shot_pixel hover $ring_x $mid_y)"
[[ $(shot_pixel hover $button_x $mid_y) == 003C74 ]] || fail "the hover look lost its outline"

press
wait_for 5 pressed || fail "the pressed button is not sunken: $(shot_pixel pressed $face_x $mid_y)"

# Released over it: a click, which starts a game; "Verifier" takes the place of "Démarrer" and
# shows its resting look under the pointer until the pointer moves. (A drag off the button with
# the mouse button held cannot be played here: sway sends a window no moves from its command line
# while a button is held.)
release
wait_for 5 resting clicked || fail "no resting look after the click: $(shot_pixel clicked $ring_x $mid_y)"
sleep 0.3
box_count_is 1 || fail "the start button opened a box"
sway_msg seat seat0 cursor move 1 0 >/dev/null
wait_for 5 hovered || fail "no warm ring on Verifier under the moving pointer"
echo "rest, hover, pressed, rest after the click, hover again"

# Each leave below follows a rest on the button long past the leave test's two ticks, so the
# test has stopped polling and must be woken by what the window hears.
# Off the button within the window, up over the answer field: the window sees the move.
sleep 0.3
sway_msg -- seat seat0 cursor move 0 -30 >/dev/null
wait_for 5 resting within || fail "the hover look stayed after the pointer moved off the button: $(shot_pixel within $ring_x $mid_y)"
pointer_to $over_x $over_y
wait_for 5 hovered || fail "no warm ring when the pointer came back"
echo "rest again once the pointer moved off the button within the window, hover when it came back"

# Then away at once: the window only hears that the pointer left it.
sleep 0.3
pointer_away
wait_for 5 resting left || fail "the button kept its hover look after the pointer left the window: $(shot_pixel left $ring_x $mid_y)"
echo "and rest again once the pointer left the button and the window at once"
