#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as dpkg-buildpackage builds them from the files of a clean clone, twice in two
# folders: byte-identical .deb files, no lintian tag, a -dbgsym package holding the program's debug
# file, the program hardened, answering --version, and opening its window from the package's tree.
#   debian-package.sh <source folder> <out folder>
set -euo pipefail
src=$1 out=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
JOBS=4 bash "$src/tools/debian-build.sh" --twice "$out" || fail "the two builds differ or do not pass lintian"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -SVersion)
arch=$(dpkg --print-architecture)
deb=$out/first/mirthwick_${version}_$arch.deb
dbgsym=$out/first/mirthwick-dbgsym_${version}_$arch.deb
[[ -f $deb && -f $dbgsym ]] || fail "no mirthwick or mirthwick-dbgsym package: $(ls "$out/first")"
[[ $(dpkg-deb -f "$deb" Homepage) == https://* ]] || fail "the package names no home page"

root=$out/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$dbgsym" "$root"
id=$(readelf -n "$root/usr/games/mirthwick" | sed -n 's/^ *Build ID: //p')
[[ -n $id ]] || fail "the program has no build ID"
[[ -f $root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug ]] || fail "the -dbgsym package lacks the debug file of build ID $id"
bash "$(dirname "$0")/hardening.sh" "$root/usr/games/mirthwick"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/mirthwick" --version) == "mirthwick $version" ]] \
  || fail "the packaged program does not answer --version"
# And the game itself, as the desktop entry starts it, opens its window on a real X server.
source "$src/tests/e2e/x11.sh"
x11_start
installed_game_start "$root"
screenshot "$out/debian-package.png"
echo "Debian packages of mirthwick $version: reproducible, lintian-clean, with debug symbols, hardened, and the game opens"
