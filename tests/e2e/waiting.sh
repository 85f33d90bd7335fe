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

# Waits for a message box, dismisses it with the keyboard as a player would, and waits until that
# very box has gone (the next one may already be up). Each harness says how to find the box
# (open_box, window_gone) and how to press a key (key).
dismiss_box() {
  local box
  box=$(wait_for "${E2E_WAIT:-10}" open_box) || fail "no message box after $1"
  key Return
  wait_for "${E2E_WAIT:-10}" window_gone "$box" || fail "the box after $1 did not go away"
}
