#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build tree, checks its files and run-time dependencies,
# unpacks it into an empty root and starts the program there from its desktop entry's Exec line
# on a real X server.
#   package.sh <build folder>
source "$(dirname "$0")/x11.sh"
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"; x11_cleanup' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/mirthwick_*.deb) || fail "no package was made"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/mirthwick ./usr/share/applications/org.mirthwick.mirthwick.desktop \
         ./usr/share/doc/mirthwick/copyright ./usr/share/doc/mirthwick/changelog.gz \
         ./usr/share/man/man6/mirthwick.6.gz ./usr/share/man/fr/man6/mirthwick.6.gz \
         ./usr/share/metainfo/org.mirthwick.mirthwick.metainfo.xml \
         ./usr/share/mirthwick/screenshot.png \
         ./usr/share/icons/hicolor/16x16/apps/org.mirthwick.mirthwick.png \
         ./usr/share/icons/hicolor/32x32/apps/org.mirthwick.mirthwick.png \
         ./usr/share/icons/hicolor/48x48/apps/org.mirthwick.mirthwick.png \
         ./usr/share/icons/hicolor/256x256/apps/org.mirthwick.mirthwick.png; do
  grep -qx "$f" <<<"$files" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
[[ $(dpkg-deb -f "$deb" Package) == mirthwick ]] || fail "wrong package name"
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "the package does not recommend qt6-wayland"

root=$work/root
dpkg-deb -x "$deb" "$root"
# The program finds Qt where the system keeps it; a RUNPATH would let a library beside it win.
if readelf -d "$root/usr/games/mirthwick" | grep -E 'RPATH|RUNPATH'; then
  fail "the packaged program carries a library search path"
fi
x11_start
installed_game_start "$root"
screenshot "${E2E_OUT:-.}/package-installed.png"
echo "package $(basename "$deb"): files and dependencies right; the program its desktop entry names opens its window"
