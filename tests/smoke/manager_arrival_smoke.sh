#!/usr/bin/env bash
# The game and a window manager that starts with it, a second after it or
# three, in a 1024x768 virtual X display, as a login session may start
# them: the game's window is shown, covers the display in full screen with
# a picture on it, and the game keeps the keyboard: Escape typed on it ends
# the opening and the title shows; the next Alt+Enter gives the 800x600
# window with its whole frame on the display, and one more full screen
# again; the pointer stays over the same spot of the picture each way.
# Pictures stay in manager_arrival_shots_<manager>_<order>/ in the current
# (build) folder.
# Usage: manager_arrival_smoke.sh <Vorn01> <twm|openbox|fluxbox|metacity|mutter>
#        <together|later|much_later>   (run from the build folder)
set -u

game=$1
manager=$2
order=$3
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwininfo xprop xwd convert "$manager"
in_xvfb 1024x768x24 "$@"
make_scratch
make_shots "$(pwd)/manager_arrival_shots_${manager}_$order"

case $order in
together)
    # Started at the same instant, as "manager & game" in a session script.
    start_manager "$manager"
    start_game "$game"
    ;;
later | much_later)
    # The game is up and in full screen when the manager starts; three
    # seconds on, whatever the game watched for at its start is over.
    start_game "$game"
    if [ "$order" = later ]; then sleep 1; else sleep 3; fi
    start_manager "$manager"
    ;;
*) fail "no such starting order in this test: $order" ;;
esac
wait_for 20 manager_runs "$manager" || fail "$manager did not start"

# Not black: some of the frame is lit.
shows_picture() {
    local r g b
    read -r r g b <<<"$(average "$1" 0 0 800 600)"
    [ $((r + g + b)) -ge 3 ]
}
viewable() { xwininfo -id "$(game_window)" 2>/dev/null | grep -q 'Map State: IsViewable'; }
covers_display() { [ "$(client_geometry)" = "0 0 1024 768" ]; }
# The picture area reads the same twice, a moment apart.
settled() {
    local before
    before=$(client_geometry) || return 1
    sleep 0.5
    [ "$(client_geometry)" = "$before" ]
}

wait_for 20 viewable || fail "the game's window is not shown (map state: $(xwininfo -id "$(game_window)" |
    awk '/Map State/ { print $3 }'))"
wait_for 10 covers_display || fail "the full-screen window does not cover the display: ($(client_geometry))"
wait_for 5 settled && covers_display ||
    fail "the full-screen window did not stay over the display: ($(client_geometry))"
# Something of the opening shows before any key is pressed: a window left
# black is a fault even while the game waits for the keyboard.
wait_for_screen 0_picture shows_picture 10 || fail "the window shows no picture (see $shots/0_picture.png)"
focus_name() { xdotool getwindowfocus getwindowname 2>/dev/null || xdotool getwindowfocus; }
reach_title 1_title 40 type_key ||
    fail "the title did not show (see $shots/1_title.png; the focus is on: $(focus_name))"

# A spot of the title's scenery, away from the buttons.
point_at 200 300
type_key alt+Return
windowed() { [ "$(client_geometry | cut -d' ' -f3,4)" = "800 600" ]; }
wait_for 10 windowed ||
    fail "Alt+Enter did not give the 800x600 window: ($(client_geometry); the focus is on: $(focus_name))"
wait_for 10 settled || fail "the window did not come to rest"
read -r fx fy fw fh <<<"$(frame_geometry)"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1024 ] && [ $((fy + fh)) -le 768 ] ||
    fail "the window's frame ${fw}x${fh} at $fx,$fy is not wholly on the 1024x768 display"
wait_for 5 pointer_over 200 300 ||
    fail "in the window the pointer is over $(pointer_frame_point) of the picture, not 200 300 as in full screen"

type_key alt+Return
wait_for 10 covers_display || fail "Alt+Enter did not give full screen again: ($(client_geometry))"
wait_for 5 pointer_over 200 300 ||
    fail "in full screen again the pointer is over $(pointer_frame_point) of the picture, not 200 300 as in the window"

running "$game_pid" || fail "the game ended on its own"
echo "manager arrival smoke test passed ($manager, $order)"
