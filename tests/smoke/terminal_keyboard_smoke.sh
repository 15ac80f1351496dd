#!/usr/bin/env bash
# On a 1024x768 virtual X display with no window manager, the game shows its
# title in its 800x600 window and a terminal beside it then holds the
# keyboard, the pointer resting on it. A window manager starts: wherever it
# puts the keyboard (openbox parks it on a window of its own), the game,
# which did not hold it, does not take it; and its window, inactive, still
# shows the title once the manager has framed it, which spoils the picture.
# Pictures stay in terminal_keyboard_shots_<manager>/ in the current (build)
# folder.
# Usage: terminal_keyboard_smoke.sh <Vorn01> <openbox|fluxbox|metacity|mutter>
#        (run from the build folder)
set -u

game=$1
manager=$2
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwininfo xprop xwd convert xterm "$manager"
in_xvfb 1024x768x24 "$@"
make_scratch
make_shots "$(pwd)/terminal_keyboard_shots_$manager"

start_game "$game"
reach_title 1_title 40 || fail "the title did not show (see $shots/1_title.png)"
# A window beside the terminal, not over it.
press_key alt+Return
windowed() { [ "$(client_geometry | cut -d' ' -f3,4)" = "800 600" ]; }
wait_for 10 windowed || fail "Alt+Enter did not give the 800x600 window: ($(client_geometry))"

# The terminal writes each line typed into it to a file. It stands in the
# bottom left corner, clear of the title's marks.
typed=$work/typed
xterm -geometry 30x4+10-10 -title terminal -e sh -c 'while read -r line; do echo "$line" >>"$1"; done' sh "$typed" &
terminal_window() { xdotool search --name '^terminal$' 2>/dev/null | tail -1; }
terminal_viewable() { [ -n "$(terminal_window)" ] && xwininfo -id "$(terminal_window)" 2>/dev/null | grep -q IsViewable; }
wait_for 20 terminal_viewable || fail "the terminal's window did not show"
read -r tx ty <<<"$(xwininfo -id "$(terminal_window)" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool mousemove $((tx + 20)) $((ty + 20)) windowfocus "$(terminal_window)"

xdotool type --delay 30 typed && xdotool key Return
wait_for 5 grep -qx typed "$typed" || fail "the terminal did not get the keyboard; nothing to test"

start_manager "$manager"
wait_for 20 manager_runs "$manager" || fail "$manager did not start"
managed() { xprop -id "$(game_window)" WM_STATE 2>/dev/null | grep -q 'window state'; }
wait_for 20 managed || fail "$manager did not take the game's window over"
# The game watches a starting manager for three seconds after it named
# itself or framed the window.
sleep 4
[ "$(xdotool getwindowfocus 2>/dev/null)" != "$(game_window)" ] ||
    fail "the game took the keyboard when $manager started"
# The picture area as the server shows it, scaled back to 800x600.
area_shot() {
    local x y w h
    read -r x y w h <<<"$(client_geometry)" || return 1
    xwd -root -silent | convert xwd:- -crop "${w}x${h}+${x}+${y}" +repage -resize '800x600!' "$shots/$1.png"
}
area_shot 2_managed && looks_like_title 2_managed ||
    fail "the game's window does not show the title (see $shots/2_managed.png)"

running "$game_pid" || fail "the game ended on its own"
echo "terminal keyboard smoke test passed ($manager)"
