#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start button comes back to rest however the pointer leaves it after resting on it, on a real
# X server: the leave test stops polling while the pointer rests, and what can take the pointer
# away must start it again. Each case hovers the button, lets the pointer rest, then leaves:
#   - quickly off the window, in one jump;
#   - warped onto the face, within the window;
#   - under another program's window raised over the button, and then on, out of the button's
#     rectangle, beneath that window, where the program hears nothing of the pointer.
# Screenshots stay in the build folder.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
x11_start
xdotool mousemove 0 0
game_start "$1"

client_area
# The start button, 73 x 17 at (24, 120) of the client area, on the screen.
bx=$((left + 24)) by=$((client_top + 120))

# The colour of the hover ring's place in a screenshot.
ring() { pixel "$1" $((bx + 1)) $((by + 8)); }

# hover NAME: the pointer onto the button, in two moves as a hand would, and left to rest there
# well past the leave test's two ticks.
hover() {
  xdotool mousemove $((bx + 50)) $((by + 8)) sleep 0.05 mousemove $((bx + 55)) $((by + 8))
  sleep 0.5
  screenshot "$out/leave-$1-resting.png"
  warm "$(ring "$out/leave-$1-resting.png")" || fail "$1: no hover ring while the pointer rests"
}
# at_rest NAME: a tenth of a second after the pointer left, the ring is gone.
at_rest() {
  sleep 0.1
  screenshot "$out/leave-$1.png"
  local got
  got=$(ring "$out/leave-$1.png")
  warm "$got" && fail "$1: the hover ring stayed after the pointer left ($got)"
  return 0
}

hover quick
xdotool mousemove 0 0
at_rest quick

hover warp
xdotool mousemove $((left + 60)) $((client_top + 50))
at_rest warp
xdotool mousemove 0 0; sleep 0.2

hover covered
# Over the button's right part and the pointer, leaving its left part in view.
xmessage -geometry 160x140+$((bx + 40))+$((by - 70)) "au-dessus" >/dev/null 2>&1 &
X11_PIDS+=($!)
cover=$!
covering() { xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n1 | grep .; }
cover_win=$(wait_for 5 covering) || fail "the covering window never appeared"
sleep 0.3
cinfo=$(xwininfo -id "$cover_win")
cx=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$cinfo")
cy=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$cinfo")
((cx <= bx + 55 && cy <= by + 8)) || fail "the covering window does not lie under the pointer ($cx,$cy)"
# On, beneath the covering window, out of the button's rectangle.
xdotool mousemove $((bx + 100)) $((by + 8))
at_rest covered
kill "$cover"
echo "the button came back to rest after resting: quick jump off, warp, beneath a raised window"
