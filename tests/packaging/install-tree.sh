#!/usr/bin/env bash
# cmake --install into a scratch prefix: the program, the desktop entry, the metainfo and the icon
# at every theme size, each icon made of whole pixels of the 32-pixel one.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x $prefix/bin/mirthwick ]] || fail "no bin/mirthwick"
[[ -f $prefix/share/applications/$id.desktop ]] || fail "no desktop entry"
[[ -f $prefix/share/metainfo/$id.metainfo.xml ]] || fail "no metainfo"
small=$prefix/share/icons/hicolor/32x32/apps/$id.png
for size in 32 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || fail "no ${size} pixel icon"
  [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
  # Scaled back down by sampling, a nearest-neighbour icon gives the 32-pixel one exactly.
  diff <(convert "$png" -filter point -resize 32x32 txt:- | tail -n +2) \
       <(convert "$small" txt:- | tail -n +2) >/dev/null || fail "the ${size} pixel icon is blurred"
done
echo "installed: program, desktop entry, metainfo, icons at 32, 64, 128 and 256"
