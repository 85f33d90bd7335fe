# SPDX-License-Identifier: GPL-3.0-or-later
# What the closing tests share: a game in progress with a stored record, the scores window, a
# watcher that freezes the program in the middle of its closing animation for a screenshot, and
# the wait for the end of the process. Source it after x11.sh.

out=${E2E_OUT:-.}

# The record a player had before this run; the closing must leave the file as it is.
RECORD_TEXT=$'[mirthwick]\nscore=7\ntime=42\n'

closing_start() {
  x11_start
  printf '%s' "$RECORD_TEXT" >"$XDG_CONFIG_HOME/Ostvar.ini"
  cp "$XDG_CONFIG_HOME/Ostvar.ini" "$X11_TMP/record-before"
  game_start "$1"
  START_SIZE=$(outer_size)
}

# The size of the main window with its frame, the window that openbox puts round it: WxH.
outer_size() {
  local w h
  read -r _ _ w h < <(framed "$GAME_WIN")
  echo "${w}x$h"
}

client_height() { xwininfo -id "$GAME_WIN" | awk '/Height:/ {print $2}'; }

# Starts a game and grades its first round, so that round 2 is under way and the clock runs.
into_a_game() {
  click_client 60 128                       # "Démarrer"
  xdotool type --delay 20 "zz"
  xdotool key Return                        # acts on "Verifier"
  dismiss_box "round 1"
}

# Opens the scores window from the menu and moves it off the main window, so that the main
# window's menu bar stays within reach.
open_scores() {
  open_menu_item 1
  SCORES_WIN=$(wait_for 10 open_box) || fail "Menu > Scores opened no window"
  xdotool windowmove "$SCORES_WIN" 10 10
  xdotool windowactivate --sync "$GAME_WIN" 2>/dev/null || true
}

# Opens "Menu" with the mouse and picks its n-th item with the keyboard (1 "Scores", 2 "Fermer").
open_menu_item() {
  local i
  xdotool mousemove --window "$GAME_WIN" 20 $(($(client_height) - 162 - 10)) click 1
  sleep 0.3
  for ((i = 0; i < $1; i++)); do xdotool key Down; done
  xdotool key Return
}

# A message box of the main window: a window titled "Mirthwick" that is neither the main window
# nor the scores window.
verdict_box() {
  xdotool search --onlyvisible --name '^Mirthwick$' 2>/dev/null | grep -vx -e "$GAME_WIN" -e "${SCORES_WIN:-none}" |
    head -n1 | grep .
}

# watch_animation SIDE: freezes the program (SIGSTOP) as soon as the X server reports its client
# area's SIDE (width or height) below half of what it is now, so that a screenshot can show the
# smaller window, then shoot_frozen lets it go on. An X event watcher rather than screenshots
# on a timer: the whole animation takes well under a second.
watch_animation() {
  local side=$1 now
  now=$(xwininfo -id "$GAME_WIN" | awk -v side="$side" 'tolower($1) == side ":" {print $2}')
  rm -f "$X11_TMP/frozen"
  (stdbuf -oL xev -id "$GAME_WIN" -event structure | awk -v side="$side" -v limit=$((now / 2)) \
    -v pid="$GAME_PID" -v flag="$X11_TMP/frozen" '
      match($0, ", " side " [0-9]+") {
        n = substr($0, RSTART + length(side) + 3, RLENGTH - length(side) - 3) + 0
        if (n < limit) { system("kill -STOP " pid); print n > flag; close(flag); exit }
      }') &
  X11_PIDS+=($!)
  sleep 0.3                                 # until xev has selected the window's events
}

frozen() { [[ -s "$X11_TMP/frozen" ]]; }

# What a test does to the program while it is held; the events wait for it to go on.
while_frozen() { :; }

# While the program is frozen: checks that the window on screen is smaller than it started, keeps
# the screenshot, and lets the program go on. FROZEN_MS is how long it was held.
shoot_frozen() {
  local name=$1 start size
  wait_for 10 frozen || fail "the window never got to half its size after the close request"
  start=$(now_ms)
  size=$(outer_size)
  [[ $size != "$START_SIZE" ]] || fail "frozen, but the window on screen is still $size"
  screenshot "$out/$name"
  echo "caught the animation with the window at ${size} pixels (from $START_SIZE): $out/$name"
  while_frozen
  kill -CONT "$GAME_PID"
  FROZEN_MS=$(($(now_ms) - start))
}

# expect_end SECONDS BEGIN_MS: waits up to SECONDS (plus any time the program was held frozen) for
# the program to end, and fails unless it ended with status 0 and left the record as it was.
expect_end() {
  local limit=$(($1 + (${FROZEN_MS:-0} + 999) / 1000)) begin=$2 status
  wait_for "$limit" game_gone || fail "the program still runs ${limit}s after the close request"
  status=0
  wait "$GAME_PID" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
  cmp -s "$X11_TMP/record-before" "$XDG_CONFIG_HOME/Ostvar.ini" || fail "the stored record changed: $(cat "$XDG_CONFIG_HOME/Ostvar.ini")"
  (($(titled_windows) == 0)) || fail "a window of the program is still up"
  echo "ended with status 0, $(($(now_ms) - begin)) ms after the close request" \
    "(held frozen for ${FROZEN_MS:-0} ms of them); the record is intact"
}

# Logs every change of the main window's size that the X server makes, for shrank_away.
log_sizes() {
  (stdbuf -oL xev -id "$GAME_WIN" -event structure >"$X11_TMP/sizes") &
  X11_PIDS+=($!)
  sleep 0.3
}

# After the end: the window went down, through many steps, to less than a quarter of its
# height and of its width before it was unmapped. A window destroyed early, or one that jumped to
# its end size, fails here. Openbox lets it go down to one pixel by one, but it answers every
# resize a little later, and Qt takes its late answers for the size of the moment, so a slow
# window manager may leave it somewhat larger when the steps run out.
shrank_away() {
  awk '
    /UnmapNotify|DestroyNotify/ { gone = 1 }
    !gone && match($0, /, width [0-9]+, height [0-9]+/) {
      split(substr($0, RSTART + 2, RLENGTH - 2), f, /[ ,]+/)
      w = f[2] + 0; h = f[4] + 0; sizes++
      if (sizes == 1) { w0 = w; h0 = h; wmin = w; hmin = h }
      if (w < wmin) wmin = w
      if (h < hmin) hmin = h
    }
    END {
      printf "the X server saw %d sizes before the window went, from %dx%d down to %dx%d\n",
        sizes, w0, h0, wmin, hmin
      exit !(sizes > 100 && wmin * 4 < w0 && hmin * 4 < h0)
    }' "$X11_TMP/sizes" || fail "the window did not shrink away before it went"
}

# A finished process is a zombie until the script reaps it: gone from the screen and from work.
game_gone() { [[ ! -e /proc/$GAME_PID ]] || grep -qs '^[^ ]* ([^)]*) Z' "/proc/$GAME_PID/stat"; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
