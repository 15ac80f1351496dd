#!/usr/bin/env bash
# The game starts full screen on a bare X server (1024x768, no window
# manager) and shows the whole title, scaled to the window it really has;
# after Alt+Enter to a window and Alt+Enter back it does so again. Pictures
# stay in fullscreen_shots/ in the current (build) folder.
# Usage: fullscreen_smoke.sh <Vorn01>   (run from the build folder)
set -u

# shellcheck source=game_in_xvfb.sh
source "$(dirname "$0")/game_in_xvfb.sh"
in_xvfb 1024x768 77 "$0" "$@"  # 77: skipped
game=$1
game_setup "$(pwd)/fullscreen_shots"

fail() {
    echo "FAIL: $* (pictures in $game_shots)"
    exit 1
}

# The window covers the whole display.  covers_display <name>
covers_display() {
    local geometry WIDTH HEIGHT
    geometry=$(xdotool getwindowgeometry --shell "$(game_window)" 2>/dev/null) || return 1
    eval "$(grep -E '^(WIDTH|HEIGHT)=' <<<"$geometry")"
    [ "${WIDTH}x${HEIGHT}" = "1024x768" ]
}

switch_mode() { xdotool key --window "$(game_window)" alt+Return; }

game_start "$game" || fail "no window titled Vorn appeared"
reach_title 1_title 40 || fail "the whole title did not show in full screen"
covers_display || fail "the full-screen window does not cover the display"

switch_mode
wait_for_screen 2_window looks_like_title 10 || fail "the whole title did not show in a window"
switch_mode
wait_for_screen 3_full_again looks_like_title 10 || fail "the whole title did not show in full screen again"
covers_display || fail "the full-screen window does not cover the display again"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own"
echo "full-screen smoke test passed"
