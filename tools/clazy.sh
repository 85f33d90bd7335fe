#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own checker over the game's and the tools' sources: clazy's level 1, and the checks of
# level 2 that catch a copyable interface, a QObject without Q_OBJECT and a virtual call from a
# constructor. Fails on any finding that tools/clazy-accepted.txt does not list with its reason.
#   clazy.sh BUILD_DIR   (a configured build folder: clazy reads its compile_commands.json)
set -euo pipefail
build=${1:?usage: clazy.sh BUILD_DIR}
src=$(cd "$(dirname "$0")/.." && pwd)
checks=level1,copyable-polymorphic,missing-qobject-macro,virtual-call-ctor
[[ -f $build/compile_commands.json ]] || { echo "clazy.sh: no compile_commands.json in $build" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Tests and benchmarks are checked by what they do; the checker looks at the code that ships.
(cd "$src" && git ls-files --cached --others --exclude-standard '*.cpp') | grep -v -E '^(tests|bench)/' |
  (cd "$src" && xargs -P "$(nproc)" -n 1 clazy-standalone -p "$build" -checks="$checks") >"$log" 2>&1 || true
# file:line:column: warning: text [-Wclazy-check]  ->  file check
mapfile -t found < <(grep -E ': warning: .*\[-Wclazy-[a-z0-9-]+\]$' "$log" | sed "s|^$src/||" | sort -u)
if grep -q ': error: ' "$log"; then
  grep ': error: ' "$log" >&2
  echo "clazy.sh: clazy could not read every source" >&2
  exit 1
fi
accepted=$(grep -v -E '^\s*(#|$)' "$src/tools/clazy-accepted.txt" | awk '{print $1, $2}')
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
echo "clazy: ${#found[@]} findings, $new not accepted"
((new == 0))
