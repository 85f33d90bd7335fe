# SPDX-License-Identifier: GPL-3.0-or-later
# Shared harness for the end-to-end tests under Wayland: a private headless sway, the real program
# on it as a native Wayland client, and small helpers to drive it as a player would. Source it;
# call wayland_start first. sway refuses to run as root: see tests/e2e/wayland-session.sh.
source "$(dirname "${BASH_SOURCE[0]}")/wayland-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pixels.sh"

sway_msg() { as_player swaymsg "$@"; }

# Starts sway headless with one 1024x768 screen at the scale WL_SCALE (1 unless set), and wayvnc
# beside it: wayvnc holds a virtual pointer and keyboard in the seat for the whole test, without
# which the seat has no devices, no pointer event reaches the program and wtype loses the first
# key of every call.
wayland_start() {
  local tool
  for tool in sway swaymsg wayvnc wtype grim jq setpriv; do
    command -v "$tool" >/dev/null || skip "no $tool here (tools/packages.txt lists what the Wayland tests need)"
  done
  compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    skip "Qt's Wayland plugin is not installed (qt6-wayland)"
  session_setup sway
  printf '%s\n' "output HEADLESS-1 resolution 1024x768 position 0 0 scale ${WL_SCALE:-1}" 'xwayland disable' >"$WL_TMP/sway.conf"
  give_to_player "$WL_TMP/sway.conf"
  "${AS_PLAYER[@]}" env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$WL_TMP/sway.conf" >"$WL_TMP/sway.log" 2>&1 &
  SWAY_PID=$!
  WL_PIDS+=("$SWAY_PID")
  local i socket
  for ((i = 0; i < 200; i++)); do
    socket=$(compgen -G "$WL_TMP/rt/sway-ipc.*.sock" | head -n1) || true
    [[ -n $socket ]] && compgen -G "$WL_TMP/rt/wayland-*.lock" >/dev/null && break
    kill -0 "$SWAY_PID" 2>/dev/null || skip "sway could not start here: $(tail -n3 "$WL_TMP/sway.log")"
    sleep 0.05
  done
  [[ -n $socket ]] || skip "sway did not start: $(tail -n3 "$WL_TMP/sway.log")"
  SWAYSOCK=$socket
  WL_DISPLAY=$(basename "$(compgen -G "$WL_TMP/rt/wayland-*.lock" | head -n1)" .lock)
  as_player_prefix
  "${AS_PLAYER[@]}" wayvnc -u "$WL_TMP/rt/vnc" >"$WL_TMP/wayvnc.log" 2>&1 &
  WL_PIDS+=($!)
  wait_for 10 seat_ready || fail "the seat got no pointer and keyboard: $(cat "$WL_TMP/wayvnc.log")"
  # Out of the way, so that it neither hovers the start button nor shows in the screenshots.
  sway_msg seat seat0 cursor set 1 1 >/dev/null
}

seat_ready() { sway_msg -t get_seats 2>/dev/null | jq -e '.[0].capabilities == 3' >/dev/null; }


# Starts the program; GAME_PID and GAME_WIN (sway's id of its main window) name it.
game_start() {
  install_program "$1"
  "${AS_PLAYER[@]}" "$WL_TMP/bin/mirthwick" >"$WL_TMP/game.log" 2>&1 &
  GAME_PID=$!
  WL_PIDS+=("$GAME_PID")
  GAME_WIN=$(wait_for "${E2E_WAIT:-10}" first_window) || fail "no window titled Mirthwick appeared: $(cat "$WL_TMP/game.log")"
}

# The program's visible windows titled "Mirthwick" as JSON objects, in the order sway made them.
game_windows() {
  sway_msg -t get_tree | jq -c --argjson pid "$GAME_PID" '[.. | objects
    | select((.type == "con" or .type == "floating_con") and .pid == $pid and .name == "Mirthwick" and .visible)]
    | sort_by(.id) | .[]'
}
first_window() { game_windows | jq -r .id | head -n1 | grep .; }
titled_windows() { game_windows | wc -l; }
box_count_is() { [[ $(titled_windows) -eq $1 ]]; }
# The open message box: a window of the program other than the main window and the scores window.
open_box() {
  game_windows | jq -r --argjson main "$GAME_WIN" --argjson scores "${SCORES_WIN:-0}" \
    'select(.id != $main and .id != $scores) | .id' | head -n1 | grep .
}
window_gone() { ! game_windows | jq -e --argjson id "$1" 'select(.id == $id)' >/dev/null; }
# A window's JSON object by its id.
window() { game_windows | jq -c --argjson id "$1" 'select(.id == $id)' | grep .; }

# client_geometry ID: the client area of a window on the screen, what the program draws, as
# "X Y WIDTH HEIGHT" (its menu bar included); sway's frame and title bar lie round it.
client_geometry() {
  window "$1" | jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}
# outer_geometry ID: the window with the frame and title bar that sway puts round it.
outer_geometry() {
  window "$1" | jq -r '"\(.rect.x) \(.rect.y - .deco_rect.height) \(.rect.width) \(.rect.height + .deco_rect.height)"'
}


# The pointer, as a player's mouse moves it: a jump to one pixel beside the point, then a move of
# one pixel onto it, so that the program sees the pointer arrive and move (a jump alone tells a
# window only that the pointer entered or left it).
pointer_to() {
  sway_msg seat seat0 cursor set $(($1 - 1)) "$2" >/dev/null
  sway_msg seat seat0 cursor move 1 0 >/dev/null
}
# The pointer leaves at once for a far corner, with no move on the way that the program could see.
pointer_away() { sway_msg seat seat0 cursor set 1 1 >/dev/null; }
press() { sway_msg seat seat0 cursor press button1 >/dev/null; }
release() { sway_msg seat seat0 cursor release button1 >/dev/null; }

# Moves to a point of the main window's client area (below its menu bar) and clicks there.
click_client() {
  local x y w h
  read -r x y w h < <(client_geometry "$GAME_WIN")
  pointer_to $((x + $1)) $((y + h - 162 + $2))
  press
  release
}

key() { as_player wtype -k "$1"; }
alt_key() { as_player wtype -M alt -k "$1" -m alt; }
main_has_keyboard() { window "$GAME_WIN" | jq -e .focused >/dev/null; }
# titled_open TITLE: the program shows one window of that title.
titled_open() {
  sway_msg -t get_tree | jq -e --argjson pid "$GAME_PID" --arg title "$1" \
    '[.. | objects | select(.pid == $pid and .name == $title and .visible)] | length == 1' >/dev/null
}
type_text() { as_player wtype "$1"; }
ctrl_q() { as_player wtype -M ctrl -k q -m ctrl; }
# The compositor's request to close a window, as its close binding sends it.
close_request() { sway_msg "[con_id=$1] kill" >/dev/null; }

# screenshot FILE [X Y W H]: the whole screen, or a part of it.
screenshot() {
  if (($# == 5)); then as_player grim -g "$2,$3 $4x$5" - >"$1"; else as_player grim - >"$1"; fi
}

