#!/usr/bin/env bash
# On a bare X server (no window manager) Pathsweep's window takes the focus
# and closes, leaving the game inactive. A click on the game's window makes
# it active again; that click fell on a picture the game had not redrawn, so
# it does not act, and it is not acted on later either when the focus
# changes from outside. The next click on New acts. Pictures stay in
# focus_shots/ in the current (build) folder.
# Usage: focus_smoke.sh <Vorn01> <Pathsweep> <screen_match>   (run from the build folder)
set -u

game=$1
sweep=$2
match=$3
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwd convert
in_xvfb 1024x768x24 "$@"
make_scratch
make_shots "$(pwd)/focus_shots"

game_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(game_window)" ]; }
off_title() { frame_shot "$1" && ! looks_like_title "$1"; }
click_new() {
    local fx fy
    read -r fx fy <<<"$("$match" --centre "$(pwd)/data/Ani/MainMenu.Ani" 主畫面_01.tga 50 480)"
    click_frame "$fx" "$fy"
}

start_game "$game"
reach_title 1_title 40 || fail "the title did not show (see $shots/1_title.png)"
wait_for 10 game_focused || fail "the game did not have the focus at start"

timeout 10 "$sweep" || fail "Pathsweep failed"
game_focused && fail "Pathsweep's window did not take the focus; nothing to test"

click_new
wait_for 10 game_focused || fail "a click on the game's window did not bring the focus back"
sleep 2
frame_passes 2_activated looks_like_title || fail "the activating click acted (see $shots/2_activated.png)"
xdotool windowfocus "$(game_window)"
sleep 2
frame_passes 3_refocused looks_like_title ||
    fail "the click made while inactive acted after a focus change (see $shots/3_refocused.png)"

click_new
wait_for 20 off_title 4_new || fail "a click on New in the active game did nothing (see $shots/4_new.png)"

running "$game_pid" || fail "the game ended on its own"
echo "focus smoke test passed"
