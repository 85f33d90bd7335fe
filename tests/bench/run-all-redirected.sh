#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make bench >file 2>&1` must keep every line: each benchmark's own output and the closing table;
# `make bench >file` the table alone.
# Two stand-in benchmarks write a detail line and a ratio line each; one more fails.
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out" >&2; exit 1; }
printf '%s\t%s\n' \
  first 'echo detail-first; echo "ratio: first-thing 1.5 (target <= 2)"' \
  second 'echo detail-second; echo "ratio: second-thing 0.5 (target <= 2)"' \
  broken 'echo detail-broken; exit 3' >"$work/list.tsv"
bash "$runner" "$work/list.tsv" >"$work/out" 2>&1
for line in '== first' detail-first 'ratio: first-thing 1.5 (target <= 2)' \
            '== second' detail-second detail-broken \
            '  first  first-thing 1.5 (target <= 2)' '  second  second-thing 0.5 (target <= 2)' \
            '  broken  FAILED'; do
  grep -qxF -- "$line" "$work/out" || fail "the redirected output lacks: $line"
done
# `make bench >file` keeps the table alone: its heading and one line a result, nothing else.
bash "$runner" "$work/list.tsv" >"$work/table" 2>/dev/null
diff <(printf '%s\n' "$(printf '%-12s %s' benchmark 'ratio against its reference')" \
         '  first  first-thing 1.5 (target <= 2)' '  second  second-thing 0.5 (target <= 2)' \
         '  broken  FAILED') "$work/table" >&2 || fail "stdout holds more or less than the table"
echo "run-all.sh redirected: every benchmark line and the whole table kept, the table alone on stdout"
