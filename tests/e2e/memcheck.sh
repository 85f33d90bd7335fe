#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole game of the real program under valgrind's memcheck, closed with "Fermer": no block
# that the game's own code allocated may be definitely lost.
source "$(dirname "$0")/x11.sh"
out=${E2E_OUT:-.}
log=$out/memcheck.log
export E2E_WAIT=60
x11_start
game_start valgrind --leak-check=full --show-leak-kinds=definite --num-callers=50 \
  --log-file="$log" "$1"

click_client 60 128                       # "Démarrer"
for round in 1 2 3 4 5 6 7 8 9 10; do
  xdotool type --delay 20 "zz"
  xdotool key Return
  dismiss_box "round $round"
done
dismiss_box "the tally"
xdotool key ctrl+q
status=0
wait "$GAME_PID" || status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status (valgrind log: $log)"
grep -q 'ERROR SUMMARY' "$log" || fail "valgrind wrote no summary: $log"

# A block is the game's own when the first frame past the allocator (malloc, operator new, ...) is in
# one of the project's source files; blocks that Qt or a system library allocated for itself and
# never freed are theirs, whoever called into them first.
# The project's sources are read from the source tree itself (not from git, which a tarball or a
# machine without git lacks), leaving out build folders and the generated files in them.
src=$(cd "$(dirname "$0")/../.." && pwd)
ours=$(find "$src" \( -name .git -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
         -printf '%f\n' | sort -u)
allocators=$(awk '/definitely lost in loss record/ {inrec = 1; next}
                  inrec && /^==[0-9]+== *$/ {inrec = 0; next}
                  inrec && /(at|by) 0x/ && !/vgpreload/ {print; inrec = 0}' "$log")
found=0
while IFS= read -r frame; do
  [[ -n "$frame" ]] || continue
  file=$(grep -o '([A-Za-z0-9_]*\.\(cpp\|h\):[0-9]*)' <<<"$frame" | tr -d '()' | cut -d: -f1 | head -n1 || true)
  if [[ -n "$file" ]] && grep -qx "$file" <<<"$ours"; then
    echo "definitely lost, allocated by the game: $frame" >&2
    found=1
  fi
done <<<"$allocators"
summary=$(grep -A1 'LEAK SUMMARY' "$log" | tail -n1 | sed 's/==[0-9]*== *//')
[[ $found -eq 0 ]] || fail "definite leaks in the game's own code (full log: $log)"
echo "memcheck: a whole game and Fermer; no definite leak in the game's own code ($summary)"
