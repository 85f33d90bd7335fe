#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every registered benchmark and prints one table of their ratios.
set -uo pipefail
list=$1
results=$(mktemp)
trap 'rm -f "$results"' EXIT
while IFS=$'\t' read -r name cmd; do
  [[ -n "$name" ]] || continue
  echo "== $name" >&2
  # Every line goes on to stderr as it comes, the ratio lines into the table too. Writing to the
  # inherited stderr, never reopening /dev/stderr, keeps a redirected `make bench >file 2>&1` whole.
  if ! bash -c "$cmd" 2>&1 | while IFS= read -r line; do
         printf '%s\n' "$line" >&2
         if [[ $line == "ratio: "* ]]; then printf '%s\t%s\n' "$name" "${line#ratio: }" >>"$results"; fi
       done; then
    echo "$name	FAILED" >>"$results"
  fi
done <"$list"
echo >&2
printf '%-12s %s\n' "benchmark" "ratio against its reference"
sed 's/\t/  /' "$results" | sed 's/^/  /'
