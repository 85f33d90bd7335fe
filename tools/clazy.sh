#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own checker over the tree's sources, the tests' included: clazy's level 1, and the checks
# of level 2 that catch a copyable interface, a QObject without Q_OBJECT and a virtual call from a
# constructor. Fails on any finding that tools/clazy-accepted.txt does not list with its reason.
#   clazy.sh BUILD_DIR [JOBS]   (a configured and built folder: clazy reads its
#                               compile_commands.json and the sources moc made there; JOBS files
#                               at a time, as many as the machine has cores unless told)
set -euo pipefail
build=${1:?usage: clazy.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}
src=$(cd "$(dirname "$0")/.." && pwd)
checks=level1,copyable-polymorphic,missing-qobject-macro,virtual-call-ctor
[[ -f $build/compile_commands.json ]] || { echo "clazy.sh: no compile_commands.json in $build" >&2; exit 2; }
command -v clazy-standalone >/dev/null ||
  { echo "clazy.sh: clazy-standalone is missing (Debian package clazy, in tools/packages.txt)" >&2; exit 2; }

mapfile -t sources < <(cd "$src" && git ls-files --cached --others --exclude-standard '*.cpp')
((${#sources[@]} > 0)) || { echo "clazy.sh: no sources found under $src (is it a git checkout?)" >&2; exit 2; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# clazy-standalone exits 1 on a file it could not read, which xargs reports as 123; that shows in
# the log as an error below. Anything else is xargs or clazy failing to run at all.
status=0
(cd "$src" && printf '%s\n' "${sources[@]}" |
  xargs -P "$jobs" -n 1 clazy-standalone -p "$build" -checks="$checks") >"$log" 2>&1 || status=$?
if ((status != 0 && status != 123)); then
  cat "$log" >&2
  echo "clazy.sh: clazy did not run (xargs exit $status)" >&2
  exit 1
fi
if grep -q ': error: ' "$log"; then
  grep ': error: ' "$log" >&2
  echo "clazy.sh: clazy could not read every source" >&2
  exit 1
fi
# file:line:column: warning: text [-Wclazy-check]  ->  file check
mapfile -t found < <(grep -E ': warning: .*\[-Wclazy-[a-z0-9-]+\]$' "$log" | sed "s|^$src/||" | sort -u)
# An empty list (nothing accepted) is a list too: grep finding no line is not a failure here.
accepted=$({ grep -v -E '^\s*(#|$)' "$src/tools/clazy-accepted.txt" || true; } | awk '{print $1, $2}')
new=0
for line in "${found[@]}"; do
  file=${line%%:*}
  check=$(sed -E 's/.*\[-Wclazy-([a-z0-9-]+)\]$/\1/' <<<"$line")
  if grep -qxF "$file $check" <<<"$accepted"; then
    echo "accepted: $line"
  else
    echo "$line"
    new=$((new + 1))
  fi
done
echo "clazy: ${#sources[@]} sources, ${#found[@]} findings, $new not accepted"
((new == 0))
