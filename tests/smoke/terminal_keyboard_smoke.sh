#!/usr/bin/env bash
# On a 1024x768 virtual X display with no window manager, the game shows its
# title and a terminal then holds the keyboard, the pointer resting on it. A
# window manager starts: wherever it puts the keyboard, the game does not
# take it (Alt+Enter typed then leaves the game full screen), and the
# game's window, inactive, still shows the title it left once the manager
# has taken it over (openbox frames it, which spoils its picture).
# Pictures stay in terminal_keyboard_shots_<manager>/ in the current (build)
# folder.
# Usage: terminal_keyboard_smoke.sh <Vorn01> <openbox|metacity>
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

# The terminal writes each line typed into it to a file. It stands in the
# bottom left corner, clear of the title's marks.
typed=$work/typed
xterm -geometry 30x4+10-10 -title terminal -e sh -c 'while read -r line; do echo "$line" >>"$1"; done' sh "$typed" &
terminal_window() { xdotool search --name '^terminal$' 2>/dev/null | tail -1; }
terminal_viewable() { [ -n "$(terminal_window)" ] && xwininfo -id "$(terminal_window)" 2>/dev/null | grep -q IsViewable; }
wait_for 20 terminal_viewable || fail "the terminal's window did not show"
read -r tx ty <<<"$(xwininfo -id "$(terminal_window)" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')"
xdotool mousemove $((tx + 20)) $((ty + 20)) windowfocus "$(terminal_window)"

# Types a word and Return on the keyboard; true when the terminal got it.
terminal_gets() {
    xdotool type --delay 30 "$1" && xdotool key Return
    wait_for 5 grep -qx "$1" "$typed"
}
terminal_gets before || fail "the terminal did not get the keyboard; nothing to test"

start_manager "$manager"
wait_for 20 manager_runs || fail "$manager did not start"
managed() { xprop -id "$(game_window)" WM_STATE 2>/dev/null | grep -q 'window state'; }
wait_for 20 managed || fail "$manager did not take the game's window over"
# The game watches a starting manager for three seconds.
sleep 4
[ "$(xdotool getwindowfocus 2>/dev/null)" != "$(game_window)" ] ||
    fail "the game took the keyboard when $manager started"
xdotool key alt+Return
sleep 2
[ "$(client_geometry)" = "0 0 1024 768" ] || fail "the game answered a key typed after $manager started"
frame_passes 2_managed looks_like_title || fail "the game's window does not show the title (see $shots/2_managed.png)"

running "$game_pid" || fail "the game ended on its own"
echo "terminal keyboard smoke test passed ($manager)"
