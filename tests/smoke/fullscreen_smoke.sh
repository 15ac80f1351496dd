#!/usr/bin/env bash
# The game starts full screen on a bare X server (1024x768, no window
# manager) and shows the whole title, scaled to the window it really has;
# after Alt+Enter to a window and Alt+Enter back it does so again. The
# pointer stays over the same spot of the picture each way. Pictures stay
# in fullscreen_shots/ in the current (build) folder.
# Usage: fullscreen_smoke.sh <Vorn01>   (run from the build folder)
set -u

game=$1
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwd convert
in_xvfb 1024x768x24 "$@"
make_scratch
make_shots "$(pwd)/fullscreen_shots"

# The window covers the whole display.  covers_display <name>
covers_display() {
    local geometry WIDTH HEIGHT
    geometry=$(xdotool getwindowgeometry --shell "$(game_window)" 2>/dev/null) || return 1
    eval "$(grep -E '^(WIDTH|HEIGHT)=' <<<"$geometry")"
    [ "${WIDTH}x${HEIGHT}" = "1024x768" ]
}

switch_mode() { press_key alt+Return; }

start_game "$game"
reach_title 1_title 90 || fail "the whole title did not show in full screen (see $shots/1_title.png)"
covers_display || fail "the full-screen window does not cover the display (see $shots/1_title_screen.png)"

# A spot of the title's scenery, away from the buttons.
point_at 200 300
switch_mode
wait_for_screen 2_window looks_like_title 30 || fail "the whole title did not show in a window (see $shots/2_window.png)"
wait_for 5 pointer_over 200 300 ||
    fail "in the window the pointer is over $(pointer_frame_point) of the picture, not 200 300 as in full screen"
switch_mode
wait_for_screen 3_full_again looks_like_title 30 ||
    fail "the whole title did not show in full screen again (see $shots/3_full_again.png)"
covers_display || fail "the full-screen window does not cover the display again (see $shots/3_full_again_screen.png)"
wait_for 5 pointer_over 200 300 ||
    fail "in full screen again the pointer is over $(pointer_frame_point) of the picture, not 200 300 as in the window"

running "$game_pid" || fail "the game ended on its own"
echo "full-screen smoke test passed"
