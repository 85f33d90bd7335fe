#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as a distribution does, with dpkg-buildpackage from the files a clean
# clone would hold (the tracked ones, and new ones git does not ignore), and has lintian check the
# .changes: any tag it still reports, at any level, fails. debian/mirthwick.lintian-overrides
# gives the reason for each tag left.
#   debian-build.sh OUT           the source and binary packages in OUT
#   debian-build.sh --twice OUT   two builds of the same files in two folders, OUT/first and
#                                 OUT/second-build, whose .deb files must be byte-identical
set -euo pipefail
twice=0
if [[ ${1:-} == --twice ]]; then twice=1; shift; fi
[[ $# -eq 1 ]] || { echo "usage: debian-build.sh [--twice] OUT" >&2; exit 2; }
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -SVersion)

# build FOLDER: the packages in FOLDER, built in FOLDER/mirthwick-VERSION.
build() {
  local folder=$1
  rm -rf "$folder"
  mkdir -p "$folder/mirthwick-$version"
  (cd "$src" && git ls-files -z --cached --others --exclude-standard) |
    while IFS= read -r -d '' f; do [[ -e $src/$f ]] && printf '%s\0' "$f"; done |
    tar -C "$src" --null -T - -cf - | tar -C "$folder/mirthwick-$version" -xf -
  echo "building the packages in $folder (log: $folder/build.log)" >&2
  (cd "$folder/mirthwick-$version" &&
     DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc) >"$folder/build.log" 2>&1 ||
    { tail -n 15 "$folder/build.log" >&2; echo "FAIL: dpkg-buildpackage failed in $folder" >&2; exit 1; }
  # The packages and the logs are what is kept; the build tree is some hundred megabytes.
  rm -rf "$folder/mirthwick-$version"
  local changes
  changes=$(ls "$folder"/mirthwick_"${version}"_*.changes)
  lintian --display-info --pedantic --display-experimental --fail-on error,warning,info,pedantic,experimental \
    "$changes" >"$folder/lintian.log" 2>&1 ||
    { cat "$folder/lintian.log" >&2; echo "FAIL: lintian reports tags on $(basename "$changes")" >&2; exit 1; }
  echo "lintian: no tag on $(basename "$changes") but those overridden (log: $folder/lintian.log)" >&2
}

if ((twice == 0)); then
  build "$out"
  ls "$out"/*.deb
  exit 0
fi
# Two folders of different names and depths: nothing of where a build ran may reach a package.
build "$out/first"
build "$out/second-build"
status=0
for deb in "$out"/first/*.deb; do
  other=$out/second-build/$(basename "$deb")
  if cmp -s "$deb" "$other"; then
    echo "identical: $(basename "$deb")"
  else
    echo "DIFFERENT: $deb and $other (diffoscope shows where)" >&2
    status=1
  fi
done
exit $status
