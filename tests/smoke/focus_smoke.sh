#!/usr/bin/env bash
# On a bare X server (no window manager) Pathsweep's window takes the focus
# and closes, leaving the game inactive and the small part of its window
# Pathsweep covered without a picture. One click on New, which Pathsweep
# never covered, makes the game active again and acts: the press reaches
# the game before the focus does, and is held until the focus comes.
# Pictures stay in focus_shots/ in the current (build) folder.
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
wait_for 20 off_title 2_new || fail "one click on New in the inactive game did not act (see $shots/2_new.png)"

running "$game_pid" || fail "the game ended on its own"
echo "focus smoke test passed"
