#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the game names its licence in its first comment, as distributions check
# with licensecheck: an SPDX line in the first three lines (after a #! line where there is one).
#   licence-lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0 checked=0
while IFS= read -r -d '' f; do
  checked=$((checked + 1))
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no licence line: $f"
    missing=$((missing + 1))
  fi
done < <(find . \( -name .git -o -name 'build*' \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.art' \
     -o -name CMakeLists.txt -o -name Makefile -o -path ./.ci/run \) -print0)
((checked > 100)) || { echo "found only $checked source files: is $1 the source tree?"; exit 1; }
((missing == 0)) || { echo "$missing of $checked source files carry no licence line"; exit 1; }
echo "$checked source files, each with its licence line"
