#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What tools/install-deps.sh installs, on a machine whose package database and apt-get are stand-ins:
# with the player's list installed, `make run` installs nothing and `make test` the test list alone;
# anyone but root is told the su and sudo commands, with root's own flags.
#   install-deps.sh <source folder>
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
packages() { grep -h -v -E '^\s*(#|$)' "$@"; }
player=$(packages "$src/tools/packages-player.txt")
tests=$(packages "$src/tools/packages.txt")

# `make run` asks for the player's list, `make test` for both.
grep -qx 'bash tools/install-deps.sh player' <<<"$(make -C "$src" -n run)" || fail "make run does not install the player's list"
grep -qx 'bash tools/install-deps.sh test' <<<"$(make -C "$src" -n test)" || fail "make test does not install the test list"
[[ -z $(comm -12 <(sort <<<"$player") <(sort <<<"$tests")) ]] || fail "a package is on both lists"

# Stand-ins: dpkg-query knows the packages of $work/installed, apt-get notes its arguments, and id
# answers $uid.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
grep -qx -- "${@: -1}" "$STUB_DIR/installed" && printf 'install ok installed'
exit 0
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$STUB_DIR/apt.log"
STUB
cat >"$work/bin/apt-cache" <<'STUB'
#!/bin/bash
exit 0
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
chmod +x "$work/bin/"*

# run LIST UID: install-deps.sh's status, its stderr in $work/err, apt-get's calls in $work/apt.log.
run() {
  rm -f "$work/apt.log"; touch "$work/apt.log"
  local status=0
  STUB_DIR=$work STUB_UID=$2 PATH="$work/bin:$PATH" bash "$src/tools/install-deps.sh" "$1" 2>"$work/err" || status=$?
  return $status
}

echo "$player" >"$work/installed"
run player 0 || fail "with the player's list installed, install-deps.sh player failed: $(cat "$work/err")"
[[ ! -s $work/apt.log ]] || fail "with the player's list installed, make run calls: $(cat "$work/apt.log")"

run test 0 || fail "install-deps.sh test failed: $(cat "$work/err")"
expected="apt-get install -y -q --no-install-recommends $(tr '\n' ' ' <<<"$tests")"
[[ $(cat "$work/apt.log") == "${expected% }" ]] || fail "make test installs: $(cat "$work/apt.log")"

: >"$work/installed"
status=0; run player 1000 || status=$?
((status == 1)) || fail "a user who is not root was not stopped (status $status)"
[[ ! -s $work/apt.log ]] || fail "apt-get ran for a user who is not root"
want=$(tr '\n' ' ' <<<"$player"); want=${want% }
grep -qxF "  su -c 'apt-get update && apt-get install --no-install-recommends $want'" "$work/err" \
  || fail "no su command with root's flags: $(cat "$work/err")"
grep -qxF "  sudo apt-get update && sudo apt-get install --no-install-recommends $want" "$work/err" \
  || fail "no sudo command with root's flags: $(cat "$work/err")"
echo "install-deps.sh: make run installs the player's $(wc -l <<<"$player") packages alone, make test $(wc -l <<<"$tests") more"
