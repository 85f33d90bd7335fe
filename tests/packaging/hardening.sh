#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# hardening-check finds every feature that dpkg-buildflags' hardening=+all gives on Debian 12 in the
# program: position-independent, stack protector, fortified calls, read-only relocations bound at
# start. (Control-flow protection and stack-clash probes are not among Debian 12's flags, so
# hardening-check's verdict as a whole, which counts them, is not the test.)
#   hardening.sh <program>
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f $1 ]] || fail "no program $1"
report=$(hardening-check --verbose "$1")
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
               "Read-only relocations" "Immediate binding"; do
  line=$(grep -F " $feature: " <<<"$report") || fail "hardening-check reports no '$feature': $report"
  [[ ${line#*: } == yes* ]] || fail "$(basename "$1"): $line"
done
# Calls whose size only the running program knows stay unchecked (memcpy, memmove in Qt's inline
# code): the fortified wrapper cannot check them, and hardening-check names them.
unprotected=$(sed -n 's/^\tunprotected: //p' <<<"$report" | tr '\n' ' ')
echo "$(basename "$1"): PIE, stack protector, fortify, RELRO and bindnow; unprotected calls: ${unprotected:-none}"
