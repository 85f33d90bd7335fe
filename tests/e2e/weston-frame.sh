#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The frames Qt draws under weston, and each of their buttons pressed in turn. The main window,
# a verdict box and the scores window (by Alt+M, S) are all titled "Mirthwick", each in a frame
# of its own with a close box; the desktop knows the game by the id of its desktop entry. Then,
# by the way named:
#   maximise  the main window's maximise button: the game runs on, at its own size, where it was.
#   minimise  the minimise button: the game runs on.
#   close     the close box: the window shrinks away and the program ends with status 0;
#   ctrlq     Ctrl+Q, and
#   menu      Alt+M, F (Fermer): the same.
#   weston-frame.sh PROGRAM WAY
source "$(dirname "$0")/weston.sh"
out=${E2E_OUT:-.}
way=$2
weston_start
# For the ways of closing: the sizes the window goes through are the buffers it is drawn in.
[[ $way == maximise || $way == minimise ]] || GAME_ENV=WAYLAND_DEBUG=client
game_start "$1"

read -r x y w h app title < <(window "$GAME_WIN")
[[ $title == Mirthwick ]] || fail "the main window is titled $title"
[[ $app == "$MIRTHWICK_APP_ID" ]] || fail "the desktop knows the game as $app, not by its entry's id"
# Qt's frame round the client area of 122 x 162 and the menu bar.
((w == 122 + 2 * Border)) || fail "the framed main window is $w pixels wide"
((h > 162 + Title + Border && h < 200 + Title + Border)) || fail "the framed main window is $h pixels high"
screenshot "$out/weston-start.png"

wait_for 5 framed_active "$GAME_WIN" || fail "no close box in the main window's frame"

# A verdict box: titled, and in a frame of its own.
click_client 60 128                       # "Démarrer"
type_text zz
key Return
box=$(wait_for 10 open_box) || fail "no verdict box"
read -r _ _ _ _ _ box_title < <(window "$box")
[[ $box_title == Mirthwick ]] || fail "the verdict box is titled $box_title"
wait_for 5 framed_active "$box" || { screenshot "$out/weston-box.png"; fail "the verdict box has no frame: $out/weston-box.png"; }
screenshot "$out/weston-box.png"
dismiss_box "the verdict"

# The scores window, by the menu's access keys: titled, and in a frame of its own.
# weston fades the box out, and hands the keyboard back to the main window once it has gone.
wait_for 5 framed_active "$GAME_WIN" || fail "the main window did not get the keyboard back after the box"
key alt+m
# S is for the menu once it is on screen; on a busy machine that can take longer than a moment.
wait_for 5 menu_open || fail "Alt+M opened no menu"
key s
SCORES_WIN=$(wait_for 10 open_box) || fail "Alt+M, S opened no scores window"
read -r _ _ _ _ _ scores_title < <(window "$SCORES_WIN")
[[ $scores_title == Mirthwick ]] || fail "the scores window is titled $scores_title"
wait_for 5 framed_active "$SCORES_WIN" || fail "the scores window has no frame"
screenshot "$out/weston-scores.png"
click_at $(frame_button "$SCORES_WIN" 1)
wait_for 5 window_gone "$SCORES_WIN" || fail "the scores window's close box did not close it"
kill -0 "$GAME_PID" || fail "closing the scores window ended the game"
wait_for 5 framed_active "$GAME_WIN" || fail "the main window did not get the keyboard back after the scores window"
echo "main window, verdict box and scores window framed by Qt, titled Mirthwick; known as $app"

case $way in
  maximise)
    read -r x0 y0 w0 h0 _ < <(window "$GAME_WIN")
    click_at $(frame_button "$GAME_WIN" 2)
    # back_in_place: the window at its own size and place once more.
    back_in_place() { [[ $(window "$GAME_WIN" | cut -d' ' -f1-4) == "$x0 $y0 $w0 $h0" ]]; }
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || { cp "$WL_TMP/game.log" "$out/weston-game.log"; fail "the maximise button ended the game: $(tail -n2 "$WL_TMP/game.log")"; }
    wait_for 5 back_in_place || fail "after the maximise button the window is $(window "$GAME_WIN"), not $x0 $y0 $w0 $h0"
    screenshot "$out/weston-maximise.png"
    # And the game plays on.
    type_text zz
    key Return
    dismiss_box "the verdict after the maximise button"
    echo "the maximise button: the game runs on, at ${w0}x${h0} where it was"
    ;;
  minimise)
    click_at $(frame_button "$GAME_WIN" 3)
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "the minimise button ended the game: $(cat "$WL_TMP/game.log")"
    echo "the minimise button: the game runs on"
    ;;
  close | ctrlq | menu)
    read -r _ _ w0 h0 _ < <(window "$GAME_WIN")
    case $way in
      close) click_at $(frame_button "$GAME_WIN" 1) ;;
      ctrlq) key ctrl+q ;;
      menu) alt_key m; sleep 0.3; key f ;;
    esac
    wait_for 20 game_gone || fail "the program still runs 20 s after the $way"
    status=0
    wait "$GAME_PID" || status=$?
    ((status == 0)) || fail "the $way ended the program with status $status: $(grep -v '^\[' "$WL_TMP/game.log" | tail -n3)"
    grep -o 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, [0-9]*, [0-9]*' "$WL_TMP/game.log" |
      awk -F', ' -v h0="$h0" '$4 < h0 / 2 { small = 1 } END { exit !small }' ||
      fail "the window did not shrink away before the program ended"
    echo "$way: the window shrank away, status 0"
    ;;
  *) fail "no such way: $way" ;;
esac
