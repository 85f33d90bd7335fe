# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server, for the X11 harness (tests/e2e/x11.sh) and for weston nested on it
# (tests/e2e/weston.sh). Source it.

# xvfb_start FOLDER: starts Xvfb, which picks a free display and tells us once it accepts
# connections; sets DISPLAY and XVFB_PID. The server runs ahead of everything else, as a
# desktop's display server does (without the right to raise a priority, nice warns and runs it as
# it is).
xvfb_start() {
  local fd i
  exec {fd}> >(cat >"$1/display")
  nice -n -10 Xvfb -displayfd "$fd" -screen 0 ${X11_SCREEN:-1024x768}x24 -noreset -nolisten tcp >"$1/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec {fd}>&-
  for ((i = 0; i < 200; i++)); do [[ -s "$1/display" ]] && break; sleep 0.05; done
  [[ -s "$1/display" ]] || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
  export DISPLAY=:$(head -n1 "$1/display")
}
