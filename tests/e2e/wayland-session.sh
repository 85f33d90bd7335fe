# SPDX-License-Identifier: GPL-3.0-or-later
# What the Wayland harnesses share (tests/e2e/wayland.sh for sway, tests/e2e/weston.sh): a session
# folder of its own, the player it runs as, and the end of every process started in it. Source it.
#
# The compositors refuse root or are best run without it, so when the tests run as root the
# compositor, the program and every client that talks to them run as "nobody". The program is
# copied into the session, so that it can be run whatever the permissions of the build tree.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

WL_PIDS=()
wl_cleanup() {
  local pid
  # A test may have left one stopped; it must be let go on to hear the end.
  for pid in "${WL_PIDS[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null || true; done
  for pid in "${WL_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  # An if, not an &&: the trap's last status would replace a skip's.
  if [[ -n "${WL_TMP:-}" ]]; then rm -rf "$WL_TMP"; fi
}
trap wl_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# CTest counts this status as a skip (SKIP_RETURN_CODE).
skip() { echo "SKIP: $*" >&2; exit 77; }

PLAYER=()
# AS_PLAYER, as a command's prefix, runs it in the session as the player, with nothing of the
# caller's environment. A prefix rather than a function, so that a command started in the
# background has the PID that $! reports.
as_player_prefix() {
  AS_PLAYER=("${PLAYER[@]}" env -i LANG=C.UTF-8 PATH=/usr/bin:/bin HOME="$WL_TMP/home"
    XDG_CONFIG_HOME="$WL_TMP/home/.config" XDG_RUNTIME_DIR="$WL_TMP/rt" XDG_SESSION_TYPE=wayland
    ${WL_DISPLAY:+WAYLAND_DISPLAY=$WL_DISPLAY} ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK}
    ${WL_DBUS:+DBUS_SESSION_BUS_ADDRESS=$WL_DBUS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1})
}
as_player() { "${AS_PLAYER[@]}" "$@"; }

# session_setup COMPOSITOR: the session folder (WL_TMP), with a home and a runtime folder, and
# the player to run as.
session_setup() {
  if ((EUID == 0)); then
    id nobody >/dev/null 2>&1 || skip "$1 is not to run as root, and there is no user nobody to run it as"
    PLAYER=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
  fi
  WL_TMP=$(mktemp -d)
  mkdir -p "$WL_TMP/home/.config" "$WL_TMP/bin" && mkdir -m 700 "$WL_TMP/rt"
  ((EUID == 0)) && chown -R nobody: "$WL_TMP"
  as_player_prefix
}

# The accessibility bus, as tests/e2e/atspi.sh starts it for X11, but the player's: a session bus
# and the AT-SPI bus on it, so that a test reads the program as a screen reader does. Call it
# before game_start.
session_atspi_start() {
  local out
  out=$(as_player dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
  WL_DBUS=${out%%$'\n'*}
  WL_PIDS+=("${out##*$'\n'}")
  as_player_prefix
  "${AS_PLAYER[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WL_TMP/atspi.log" 2>&1 &
  WL_PIDS+=($!)
  wait_for 10 session_atspi_up || fail "the accessibility bus did not come up: $(cat "$WL_TMP/atspi.log")"
  # The reader runs as the player, who may not be able to read the source tree (a clone in a
  # private folder), so it is copied into the session like the program.
  mkdir -p "$WL_TMP/atspi"
  cp "$(dirname "${BASH_SOURCE[0]}")"/atspi-read.py "$(dirname "${BASH_SOURCE[0]}")"/atspi_game.py "$WL_TMP/atspi/"
  chmod -R a+rX "$WL_TMP/atspi"
}
session_atspi_up() {
  as_player dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
# atspi_read: tests/e2e/atspi-read.py, as the player, from the session's copy.
atspi_read() { as_player timeout 10 /usr/bin/python3 "$WL_TMP/atspi/atspi-read.py" "$@" 2>/dev/null; }

# The settings file the program reads and writes, in the player's home.
settings_file() { echo "$WL_TMP/home/.config/Ostvar.ini"; }
# Hands a file written by the test over to the player.
give_to_player() { ((EUID != 0)) || chown nobody: "$@"; }

# The program, where the player can run it.
install_program() {
  cp "$1" "$WL_TMP/bin/mirthwick"
  chmod 755 "$WL_TMP/bin/mirthwick"
}

# A finished process is a zombie until the script reaps it: gone from the screen and from work.
game_gone() { [[ ! -e /proc/$GAME_PID ]] || grep -qs '^[^ ]* ([^)]*) Z' "/proc/$GAME_PID/stat"; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
