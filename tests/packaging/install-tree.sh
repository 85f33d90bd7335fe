#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a scratch prefix: the program in games/ with the desktop entry starting it
# there, the metainfo, the manual pages and the Debian documents, and the icon at every theme size,
# each icon from 32 pixels up made of whole pixels of the 32-pixel one.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x $prefix/games/mirthwick ]] || fail "no games/mirthwick"
entry=$prefix/share/applications/$id.desktop
[[ -f $entry ]] || fail "no desktop entry"
exec_line=$(grep '^Exec=' "$entry")
[[ $exec_line == "Exec=$prefix/games/mirthwick" ]] || fail "the desktop entry starts ${exec_line#Exec=}"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
[[ -f $prefix/share/metainfo/$id.metainfo.xml ]] || fail "no metainfo"
for doc in share/doc/mirthwick/copyright share/doc/mirthwick/changelog.gz \
           share/man/man6/mirthwick.6.gz share/man/fr/man6/mirthwick.6.gz; do
  [[ -f $prefix/$doc ]] || fail "no $doc"
done
zcat "$prefix/share/man/fr/man6/mirthwick.6.gz" | grep -q '^\.SH NOM' || fail "the French manual page is not French"
small=$prefix/share/icons/hicolor/32x32/apps/$id.png
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || fail "no ${size} pixel icon"
  [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
  ((size % 32 == 0)) || continue
  # Scaled back down by sampling, a nearest-neighbour icon gives the 32-pixel one exactly.
  diff <(convert "$png" -filter point -resize 32x32 txt:- | tail -n +2) \
       <(convert "$small" txt:- | tail -n +2) >/dev/null || fail "the ${size} pixel icon is blurred"
done
[[ -f $prefix/share/mirthwick/screenshot.png ]] || fail "no screenshot, which the metainfo names"
echo "installed: program, desktop entry, metainfo, screenshot, icons at 16, 22, 24, 32, 48, 64, 128 and 256"
