# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus for the end-to-end tests: a session bus of our own and the AT-SPI bus on
# it, so a test can read the program as a screen reader does. Source it after x11.sh and call
# atspi_start before game_start.

atspi_start() {
  local out
  out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=${out%%$'\n'*}
  X11_PIDS+=("${out##*$'\n'}")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$X11_TMP/atspi.log" 2>&1 &
  X11_PIDS+=($!)
  wait_for 10 atspi_bus_up || fail "the accessibility bus did not come up: $(cat "$X11_TMP/atspi.log")"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# atspi_read box | field NAME | menu: see atspi-read.py. A query that the program is slow to
# answer gives up after a few seconds.
atspi_read() { timeout 10 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi-read.py" "$@" 2>/dev/null; }

atspi_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
