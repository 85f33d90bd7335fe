#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing from one of two lists: `player` is
# tools/packages-player.txt, what builds and runs the game; `test` is that list and
# tools/packages.txt, what the test suite needs on top. As root it installs them with apt-get
# (refreshing the package lists only when a package is not known yet); as anyone else it prints
# the command that would do it and fails, because we never become root on a player's behalf.
#   install-deps.sh player|test
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case ${1:-} in
  player) lists=("$here/packages-player.txt") ;;
  test) lists=("$here/packages-player.txt" "$here/packages.txt") ;;
  *) echo "usage: install-deps.sh player|test" >&2; exit 2 ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# A player is told the command root runs, with the same flags (-y and -q only serve a run unattended).
install="apt-get install --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  # A Debian machine installed with a root password has no sudo: su is the form that always works.
  echo "Missing packages. Install them as root with:" >&2
  echo "  su -c 'apt-get update && $install'" >&2
  echo "or, where sudo is set up:" >&2
  echo "  sudo apt-get update && sudo $install" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
for pkg in "${missing[@]}"; do
  if ! apt-cache show "$pkg" >/dev/null 2>&1; then
    apt-get update -q
    break
  fi
done
apt-get install -y -q --no-install-recommends "${missing[@]}"
