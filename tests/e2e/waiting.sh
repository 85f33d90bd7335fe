# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting as a player waits, for the X and the Wayland harnesses alike. Source it.

# wait_for SECONDS COMMAND...: retries the command until it succeeds, printing its output.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}
