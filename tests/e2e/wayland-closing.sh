#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing under Wayland, in the middle of a game with the scores window open, one way per run:
# "menu" (Menu > Fermer), "ctrlq" (Ctrl+Q) or "compositor" (the compositor's close request, as
# its close binding sends it). The window shrinks away (caught on a screenshot while the program
# is held frozen; a second close request and Ctrl+Q then wait in its queue and change nothing),
# and the program ends with status 0, leaving the stored record alone.
#
# "stalled": the compositor's close request, and the compositor stops answering (SIGSTOP) as
# soon as the window has begun to shrink: the program still ends, with status 0. "tiled": the
# compositor's close request to a window that the compositor tiles, and so sizes itself: the
# program ends with status 0 all the same.
#
# The sizes come from the program's own Wayland requests (WAYLAND_DEBUG): each size of the window
# is a new buffer of that size, which the program hands to the compositor to show.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
way=$2
wayland_start

ini=$(settings_file)
printf '[mirthwick]\nscore=7\ntime=42\n' >"$ini"
give_to_player "$ini"
cp "$ini" "$WL_TMP/record-before"

install_program "$1"
mkfifo "$WL_TMP/requests"
"${AS_PLAYER[@]}" WAYLAND_DEBUG=client "$WL_TMP/bin/mirthwick" >"$WL_TMP/game.log" 2>"$WL_TMP/requests" &
GAME_PID=$!
WL_PIDS+=("$GAME_PID")
# Keeps the sizes of the main window (the first surface that shows a buffer). It freezes the
# program (SIGSTOP) once the main window is below half the height it started with, so that a
# screenshot can show the smaller window; or it freezes the compositor at the first smaller size.
case $way in
  ctrlq | tiled) freeze= below=0 ;;
  stalled) freeze=$SWAY_PID below=1 ;;
  *) freeze=$GAME_PID below=2 ;;
esac
awk -v pid="$freeze" -v below="$below" -v flag="$WL_TMP/frozen" '
  match($0, /create_buffer\(new id wl_buffer@[0-9]+, [0-9]+, [0-9]+, [0-9]+,/) {
    split(substr($0, RSTART, RLENGTH), f, /[@(), ]+/)
    size[f[5]] = f[7] " " f[8]
  }
  match($0, /wl_surface@[0-9]+\.attach\(wl_buffer@[0-9]+,/) {
    split(substr($0, RSTART, RLENGTH), f, /[@.(), ]+/)
    if (!main) main = f[2]
    if (f[2] != main || !(f[5] in size)) next
    print size[f[5]]; fflush()
    split(size[f[5]], s, " ")
    if (!h0) h0 = s[2]
    if (pid && !fired && s[2] * below < h0) {
      fired = 1; system("kill -STOP " pid); print s[1] "x" s[2] > flag; close(flag)
    }
  }' <"$WL_TMP/requests" >"$WL_TMP/sizes" &
WL_PIDS+=($!)
GAME_WIN=$(wait_for 10 first_window) || fail "no window titled Mirthwick appeared"
read -r _ _ start_w start_h < <(client_geometry "$GAME_WIN")

# A game under way: started, round 1 checked, round 2 on and the clock running.
click_client 60 128                       # "Démarrer"
type_text "zz"
key Return
dismiss_box "round 1"

tiled() { [[ $(window "$GAME_WIN" | jq -r .type) == con ]]; }

# The scores window, opened from the menu with the keyboard; the compositor places it.
open_menu_item() {
  local x y w h i
  read -r x y w h < <(client_geometry "$GAME_WIN")
  pointer_to $((x + 20)) $((y + (h - 162) / 2))
  press
  release
  sleep 0.3
  for ((i = 0; i < $1; i++)); do key Down; done
  key Return
}
open_menu_item 1
SCORES_WIN=$(wait_for 10 open_box) || fail "Menu > Scores opened no window"
sway_msg "[con_id=$GAME_WIN] focus" >/dev/null
pointer_away

begin=$(now_ms)
case $way in
  menu) open_menu_item 2 ;;
  ctrlq) ctrl_q ;;
  compositor) close_request "$GAME_WIN" ;;
  # The compositor can be stopped before it has answered swaymsg, which then gives up on the
  # answer; the request itself has reached it by then.
  stalled) close_request "$GAME_WIN" || true ;;
  tiled)
    sway_msg "[con_id=$GAME_WIN] floating disable" >/dev/null
    wait_for 5 tiled || fail "the compositor did not tile the window"
    read -r _ _ start_w start_h < <(client_geometry "$GAME_WIN")
    close_request "$GAME_WIN"
    ;;
  *) fail "no such way to close: $way" ;;
esac

frozen_ms=0
if [[ $way == tiled ]]; then
  wait_for 20 game_gone || fail "the tiled program still runs 20 s after the close request"
  status=0
  wait "$GAME_PID" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
  cmp -s "$WL_TMP/record-before" "$ini" || fail "the stored record changed: $(cat "$ini")"
  awk -v w0="$start_w" -v h0="$start_h" '{ sizes++; last = $0 } END {
    printf "tiled at %dx%d: ended with status 0 after %d sizes, the last %s\n", w0, h0, sizes, last }' "$WL_TMP/sizes"
  echo "$(($(now_ms) - begin)) ms after the close request"
  exit 0
fi
if [[ $way == stalled ]]; then
  wait_for 10 test -s "$WL_TMP/frozen" || fail "the window never began to shrink after the close request"
  echo "the compositor stopped with the window at $(cat "$WL_TMP/frozen")"
  # The program's limit for a stalled window system, and room for a busy machine.
  wait_for 20 game_gone || fail "the program still runs 20 s after the compositor stopped"
  status=0
  wait "$GAME_PID" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
  kill -0 "$SWAY_PID" || fail "the compositor is gone"
  echo "ended with status 0, $(($(now_ms) - begin)) ms after the close request, the compositor still stopped"
  kill -CONT "$SWAY_PID"
  cmp -s "$WL_TMP/record-before" "$ini" || fail "the stored record changed: $(cat "$ini")"
  exit 0
fi
if [[ $way != ctrlq ]]; then
  wait_for 10 test -s "$WL_TMP/frozen" || fail "the window never got below half its height after the close request"
  held=$(now_ms)
  read -r _ _ w h < <(client_geometry "$GAME_WIN")
  ((h < start_h)) || fail "frozen, but the window on screen is still ${w}x${h}"
  screenshot "$out/wayland-closing-$way.png"
  echo "caught the animation with the window at ${w}x${h} (from ${start_w}x${start_h}): $out/wayland-closing-$way.png"
  close_request "$GAME_WIN"
  ctrl_q
  kill -CONT "$GAME_PID"
  frozen_ms=$(($(now_ms) - held))
fi

wait_for $((5 + frozen_ms / 1000)) game_gone || fail "the program still runs after the close request"
status=0
wait "$GAME_PID" || status=$?
((status == 0)) || fail "the program ended with status $status"
cmp -s "$WL_TMP/record-before" "$ini" || fail "the stored record changed: $(cat "$ini")"
echo "ended with status 0, $(($(now_ms) - begin)) ms after the close request" \
  "(held frozen for $frozen_ms ms of them); the record is intact"

# The window went down through many sizes, to a sliver in both sides, before the program ended.
awk -v h0="$start_h" -v w0="$start_w" '
  { sizes++; if (!wmin || $1 < wmin) wmin = $1; if (!hmin || $2 < hmin) hmin = $2 }
  END {
    printf "the program drew %d sizes, from %dx%d down to %dx%d\n", sizes, w0, h0, wmin, hmin
    exit !(sizes > 100 && wmin * 4 < w0 && hmin * 4 < h0)
  }' "$WL_TMP/sizes" || fail "the window did not shrink away before the program ended"
