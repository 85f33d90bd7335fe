# SPDX-License-Identifier: GPL-3.0-or-later
# Shared harness for the end-to-end tests: a private X server with a window manager, the real
# program on it, and small helpers to drive it as a player would. Source it; call x11_start first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pixels.sh"

X11_PIDS=()
x11_cleanup() {
  local pid
  for pid in "${X11_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${X11_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  [[ -n "${X11_TMP:-}" ]] && rm -rf "$X11_TMP"
}
trap x11_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb (it picks a free display and tells us once it accepts connections) and openbox, and
# gives the program a home of its own.
x11_start() {
  X11_TMP=$(mktemp -d)
  export HOME=$X11_TMP/home XDG_CONFIG_HOME=$X11_TMP/home/.config XDG_RUNTIME_DIR=$X11_TMP/run
  mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  # The window manager runs ahead of everything else, as the X server does: the program resizes
  # its window faster than a starved window manager answers, and on a busy machine the window
  # would go before its last sizes ever reached the screen.
  xvfb_start "$X11_TMP"
  X11_PIDS+=("$XVFB_PID")
  local i
  nice -n -10 openbox --sm-disable >"$X11_TMP/openbox.log" 2>&1 &
  X11_PIDS+=($!)
  for ((i = 0; i < 200; i++)); do
    xprop -root _OB_VERSION 2>/dev/null | grep -q '"' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Starts the program; GAME_PID and GAME_WIN name it and its main window.
game_start() {
  "$@" >"$X11_TMP/game.log" 2>&1 &
  GAME_PID=$!
  X11_PIDS+=("$GAME_PID")
  GAME_WIN=$(wait_for "${E2E_WAIT:-10}" first_window) || fail "no window titled Mirthwick appeared"
}

first_window() { xdotool search --onlyvisible --pid "$GAME_PID" --name '^Mirthwick$' 2>/dev/null | head -n1 | grep .; }

# Visible top-level windows titled "Mirthwick": the main window plus any open message box.
titled_windows() { xdotool search --onlyvisible --name '^Mirthwick$' 2>/dev/null | wc -l; }


box_count_is() { [[ $(titled_windows) -eq $1 ]]; }

# The open message box (a visible window titled "Mirthwick" other than the main window), if any.
open_box() { xdotool search --onlyvisible --name '^Mirthwick$' 2>/dev/null | grep -vx "$GAME_WIN" | head -n1 | grep .; }
window_gone() { ! xdotool search --onlyvisible --name '^Mirthwick$' 2>/dev/null | grep -qx "$1"; }

key() { xdotool key "$1"; }

# The window with the frame that openbox puts round it: X Y W H.
framed() {
  local frame
  frame=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  xwininfo -id "$frame" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Where the main window is on the screen: sets left, top and height (the menu bar's included),
# and client_top, where its client area starts.
client_area() {
  local info
  info=$(xwininfo -id "$GAME_WIN")
  left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
  client_top=$((top + height - 162))
}

# Starts the program installed under the folder ROOT, as its desktop entry names it.
installed_game_start() {
  local command
  command=$(sed -n 's/^Exec=//p' "$1/usr/share/applications/org.mirthwick.mirthwick.desktop")
  [[ $command == /usr/games/mirthwick ]] || fail "the desktop entry starts $command"
  game_start "$1$command"
}

# Clicks at a point of the main window's client area (the menu bar sits above it).
click_client() {
  local x=$1 y=$2 height
  height=$(xwininfo -id "$GAME_WIN" | awk '/Height:/ {print $2}')
  xdotool mousemove --window "$GAME_WIN" "$x" $((height - 162 + y)) click 1
}

screenshot() { import -window root "$1"; }
