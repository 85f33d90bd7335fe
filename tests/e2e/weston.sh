# SPDX-License-Identifier: GPL-3.0-or-later
# Shared harness for the end-to-end tests under weston, a compositor that leaves the frames to its
# clients, so that Qt draws the title bar and its buttons itself, as on GNOME. weston runs nested
# on a private Xvfb: its one X window takes xdotool's keys and pointer and hands them to its
# Wayland clients, and a screenshot of the X screen is a screenshot of weston's. Where each window
# is, and what it is called, comes from weston's own account of its scene. Source it; call
# weston_start first.
source "$(dirname "${BASH_SOURCE[0]}")/wayland-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pixels.sh"

# Starts Xvfb, and weston on it with one 1024x768 output, a plain background and no panel;
# any arguments are more lines for the [shell] section of its configuration.
weston_start() {
  local tool i
  for tool in weston weston-debug Xvfb xdotool import convert setpriv; do
    command -v "$tool" >/dev/null || skip "no $tool here (tools/packages.txt lists what the weston tests need)"
  done
  compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    skip "Qt's Wayland plugin is not installed (qt6-wayland)"
  session_setup weston
  xvfb_start "$WL_TMP"
  WL_PIDS+=("$XVFB_PID")
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff204060' 'panel-position=none' \
    'locking=false' "$@" >"$WL_TMP/weston.ini"
  give_to_player "$WL_TMP/weston.ini"
  # --debug offers the scene graph to weston-debug.
  "${AS_PLAYER[@]}" DISPLAY="$DISPLAY" weston --backend=x11-backend.so --use-pixman --width=1024 \
    --height=768 --config="$WL_TMP/weston.ini" --socket=wayland-1 --debug >"$WL_TMP/weston.log" 2>&1 &
  WESTON_PID=$!
  WL_PIDS+=("$WESTON_PID")
  WL_DISPLAY=wayland-1
  as_player_prefix
  wait_for 10 weston_ready || skip "weston could not start here: $(tail -n3 "$WL_TMP/weston.log")"
  # Out of the way, so that it neither hovers the start button nor shows in the screenshots.
  pointer_away
}
weston_ready() { kill -0 "$WESTON_PID" 2>/dev/null && [[ -S $WL_TMP/rt/wayland-1 ]] && scene | grep -q '^Output 0'; }
scene() { as_player weston-debug scene-graph 2>/dev/null; }

# The program's top-level windows, topmost first, one a line: SURFACE X Y WIDTH HEIGHT APP_ID TITLE,
# the frame that Qt draws included.
game_windows() {
  scene | awk -v pid="$GAME_PID" '
    /role xdg_toplevel, PID / && $0 ~ ("PID " pid ",") {
      match($0, /surface ID [0-9]+/); id = substr($0, RSTART + 11, RLENGTH - 11)
      match($0, /top-level window .* of [^,]*,/); t = substr($0, RSTART + 17, RLENGTH - 18)
      app = t; sub(/.* of /, "", app); sub(/ of [^ ]*$/, "", t); gsub(/^'\''|'\''$/, "", t)
      want = 1; next }
    want && /position:/ { gsub(/[(),>-]/, " "); print id, $2, $3, $4 - $2, $5 - $3, app, t; want = 0 }'
}
first_window() { game_windows | awk '$7 == "Mirthwick" {print $1}' | tail -n1 | grep .; }
titled_windows() { game_windows | awk '$7 == "Mirthwick"' | wc -l; }
# window ID: X Y WIDTH HEIGHT APP_ID TITLE of that window.
window() { game_windows | awk -v id="$1" '$1 == id {$1 = ""; print substr($0, 2)}' | grep .; }
# The open box: the program's window on top that is not the main window (nor the scores window).
open_box() {
  game_windows | awk -v main="$GAME_WIN" -v scores="${SCORES_WIN:-0}" '$1 != main && $1 != scores {print $1}' |
    head -n1 | grep .
}
window_gone() { ! game_windows | awk '{print $1}' | grep -qx "$1"; }
# An open menu of the program: a popup in weston's scene.
menu_open() { scene | grep -q "role xdg_popup, PID $GAME_PID,"; }

# Starts the program; GAME_PID and GAME_WIN (weston's surface id of its main window) name it.
game_start() {
  install_program "$1"
  "${AS_PLAYER[@]}" ${GAME_ENV:-} "$WL_TMP/bin/mirthwick" >"$WL_TMP/game.log" 2>&1 &
  GAME_PID=$!
  WL_PIDS+=("$GAME_PID")
  GAME_WIN=$(wait_for "${E2E_WAIT:-10}" first_window) || fail "no window titled Mirthwick appeared: $(cat "$WL_TMP/game.log")"
  # The first frame is drawn a moment after the window is known.
  sleep 0.3
}

# Qt's frame round each window: a title bar of 30 pixels above the client area, 3 on the other
# sides; its buttons sit in the title bar, 18 pixels square, from the right: close, maximise,
# minimise, 5 pixels apart, 8 from the edge.
Title=30 Border=3
# frame_button ID N: the centre of the Nth button from the right (1 is the close box) on screen.
frame_button() {
  local x y w h
  read -r x y w h _ < <(window "$1")
  echo $((x + w - 8 - 18 * $2 - 5 * ($2 - 1) + 9)) $((y + 15))
}
click_at() { xdotool mousemove "$1" "$2" click 1; }

# framed_active ID: the window's title bar holds the close box's cross, dark as Qt draws it
# while the window has the keyboard; a window without a frame shows its own plain background there.
framed_active() {
  local shot=$WL_TMP/frame.png bx by wx wy
  read -r bx by < <(frame_button "$1" 1)
  read -r wx wy _ < <(window "$1")
  screenshot "$shot" "$wx" "$wy" 40000 40000
  local c
  c=$(pixel "$shot" $((bx - wx)) $((by - wy)))
  ((16#${c:0:2} < 0x60 && 16#${c:2:2} < 0x60 && 16#${c:4:2} < 0x60))
}
main_has_keyboard() { framed_active "$GAME_WIN"; }

# Clicks at a point of the main window's client area (below its menu bar).
click_client() {
  local x y w h
  read -r x y w h _ < <(window "$GAME_WIN")
  click_at $((x + Border + $1)) $((y + h - Border - 162 + $2))
}

key() { xdotool key "$1"; }
alt_key() { xdotool key "alt+$1"; }
pointer_away() { xdotool mousemove 1 1; }
titled_open() { (($(game_windows | grep -c -- " $1\$") == 1)); }
type_text() { xdotool type --delay 15 -- "$1"; }

# The answer field, in the layout at (24, 96), 73 x 19 pixels, shot as FILE.
shoot_field() {
  local x y w h
  read -r x y w h _ < <(window "$GAME_WIN")
  screenshot "$1" $((x + Border + 24)) $((y + h - Border - 162 + 96)) 73 19
}
# screenshot FILE [X Y W H]: the whole screen, or a part of it.
screenshot() {
  if (($# == 5)); then import -window root -crop "$4x$5+$2+$3" +repage "$1"; else import -window root "$1"; fi
}
