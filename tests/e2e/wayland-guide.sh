#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 while a verdict waits, under Wayland: the compositor places the guide; it is there, within
# the output, it closes on Escape, and the box then takes Return and the game goes on.
source "$(dirname "$0")/wayland.sh"
out=${E2E_OUT:-.}
wayland_start
game_start "$1"

guide() {
  sway_msg -t get_tree | jq -r --argjson pid "$GAME_PID" '[.. | objects
    | select((.type == "con" or .type == "floating_con") and .pid == $pid
             and .name == "Comment jouer" and .visible)] | .[0].id // empty' | grep .
}
no_guide() { ! guide >/dev/null; }

key Return
type_text faux
key Return
box=$(wait_for 10 open_box) || fail "no verdict box after a wrong answer"
key F1
id=$(wait_for 10 guide) || fail "F1 over the verdict box opened no guide"
[[ -n $(open_box) ]] || fail "the verdict box went away when the guide opened"
read -r ow oh < <(sway_msg -t get_outputs | jq -r '.[0].rect | "\(.width) \(.height)"')
rect=$(sway_msg -t get_tree | jq -r --argjson id "$id" '.. | objects | select(.id == $id)
  | "\(.rect.x) \(.rect.y - .deco_rect.height) \(.rect.width) \(.rect.height + .deco_rect.height)"')
read -r gx gy gw gh <<<"$rect"
pointer_away
screenshot "$out/wayland-guide-verdict.png"
echo "the guide: ${gw}x${gh} at $gx,$gy on a ${ow}x$oh output; $out/wayland-guide-verdict.png"
((gx >= 0 && gy >= 0 && gx + gw <= ow && gy + gh <= oh)) || fail "the guide runs off the output"

key Escape
wait_for 10 no_guide || fail "Escape did not close the guide"
[[ $(open_box) == "$box" ]] || fail "the verdict box did not wait for the guide"
sway_msg "[con_id=$box] focus" >/dev/null
key Return
wait_for 10 window_gone "$box" || fail "Return after the guide did not dismiss the verdict box"
type_text encore
key Return
dismiss_box "the second answer"
echo "F1 over the verdict under Wayland: the guide shown, closed, and the game went on"
