#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program that ends before it maps a window must make the start-up probe fail at once, naming it,
# rather than leave the benchmark waiting for a map that never comes.
#   probe-ends-early.sh <launch_probe> <private-x.sh>
set -uo pipefail
probe=$1
source "$2"
status=0
timeout 20 "$probe" /bin/false >"$tmp/out" 2>"$tmp/err" || status=$?
if ((status == 124)); then
  echo "FAIL: the probe still waited 20 s after its program had ended" >&2
  exit 1
fi
if ((status != 1)) || ! grep -q "/bin/false ended before it mapped a window" "$tmp/err"; then
  echo "FAIL: status $status, stderr: $(cat "$tmp/err")" >&2
  exit 1
fi
[[ ! -s "$tmp/out" ]] || { echo "FAIL: a time was printed: $(cat "$tmp/out")" >&2; exit 1; }
echo "ok: the probe failed at once on a program that never mapped"
