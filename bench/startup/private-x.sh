# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server and a home of their own for the start-up benchmarks, so that neither program
# meets a user's settings or another program's windows. Source it; it sets `tmp` (removed on exit,
# with the server stopped), DISPLAY and the home. With `x_cpu` set, the server runs on that
# processor alone.
tmp=$(mktemp -d)
exec {fd}> >(cat >"$tmp/display")
${x_cpu:+taskset -c "$x_cpu"} Xvfb -displayfd "$fd" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec {fd}>&-
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for ((i = 0; i < 200; i++)); do [[ -s "$tmp/display" ]] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$tmp/display")
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
