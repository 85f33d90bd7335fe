#!/usr/bin/env bash
# Runs every registered benchmark and prints one table of their ratios.
set -uo pipefail
list=$1
results=$(mktemp)
trap 'rm -f "$results"' EXIT
while IFS=$'\t' read -r name cmd; do
  [[ -n "$name" ]] || continue
  echo "== $name" >&2
  if ! bash -c "$cmd" 2>&1 | tee /dev/stderr | sed -n 's/^ratio: /'"$name"'\t/p' >>"$results"; then
    echo "$name	FAILED" >>"$results"
  fi
done <"$list"
echo
printf '%-12s %s\n' "benchmark" "ratio against its reference"
sed 's/\t/  /' "$results" | sed 's/^/  /'
