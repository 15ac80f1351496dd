#!/usr/bin/env bash
# The game on a desktop with a window manager (openbox or fluxbox, in a
# 1024x768 virtual X display): the first Alt+Enter out of the starting full
# screen gives a window in the middle of the display with its whole frame on
# it, which the player can move at once; ten Alt+Enter round trips (window,
# full screen, window) bring the window back to exactly where it was each
# time; a move made half a second after a round trip stays; and once
# another program has taken the focus, one click on a button of the game's
# window both brings the game back and acts. Pictures stay in
# window_manager_shots_<manager>/ in the current (build) folder.
# Usage: window_manager_smoke.sh <Vorn01> <screen_match> <openbox|fluxbox>
#        (run from the build folder)
set -u

game=$1
match=$2
manager=$3
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwininfo xprop xwd convert xlogo "$manager"
in_xvfb 1024x768x24 "$@"
make_scratch
make_shots "$(pwd)/window_manager_shots_$manager"
ani=$(pwd)/data/Ani

start_manager "$manager"
wait_for 20 manager_runs || fail "$manager did not start"

sized() { # width height
    local x y w h
    read -r x y w h <<<"$(client_geometry)" || return 1
    [ "$w" = "$1" ] && [ "$h" = "$2" ]
}
windowed() { sized 800 600; }
full_screen() { sized 1024 768; }
# The geometry reads the same twice, a moment apart (the window manager
# places a window after sizing it).
settled() {
    local before
    before=$(client_geometry) || return 1
    sleep 0.5
    [ "$(client_geometry)" = "$before" ]
}

# A shot of the window's picture, 800x600, as <name>.ppm (and .png).
window_shot() {
    local x y w h
    read -r x y w h <<<"$(client_geometry)" || return 1
    xwd -root -silent | convert xwd:- -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1.png" &&
        convert "$shots/$1.png" -depth 8 "ppm:$shots/$1.ppm"
}
shows() { # name package picture x y
    local percent
    percent=$("$match" "$ani/$2" "$3" "$4" "$5" <"$shots/$1.ppm") || return 1
    [ "$percent" -ge 85 ]
}
is_title() { shows "$1" MainMenu2.Ani 主畫面_2_02.tga 0 0 && shows "$1" More.Ani 版權信箱.TGA 10 576; }
is_prologue() { shows "$1" StoryTalk.Ani story_king.tga 120 196; }
window_passes() { window_shot "$1" && "$2" "$1"; }

# The name of the window that has the focus, for a failure's message.
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null || echo "none"; }

start_game "$game"
reach_title 1_title 40 ||
    fail "the title did not show in full screen (see $shots/1_title.png; the focus is on: $(focused_name))"

# The player moves the window: the manager puts its frame there.
# moved_to <x> <y> <what>
moved_to() {
    local x y _
    xdotool windowmove "$(game_window)" "$1" "$2"
    wait_for 10 settled || fail "$3: the moved window did not come to rest"
    read -r x y _ _ <<<"$(frame_geometry)"
    [ "$x $y" = "$1 $2" ] || fail "$3: the window moved to $1,$2 stands with its frame at $x,$y"
}

press_key alt+Return
wait_for 10 windowed || fail "Alt+Enter did not give an 800x600 window"
wait_for 10 settled || fail "the window did not come to rest"
read -r x y _ _ <<<"$(client_geometry)"
[ "$x $y" = "112 84" ] || fail "the first window stands at $x,$y, not in the middle of the display (112,84)"
read -r fx fy fw fh <<<"$(frame_geometry)"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1024 ] && [ $((fy + fh)) -le 768 ] ||
    fail "the first window's frame ${fw}x${fh} at $fx,$fy is not wholly on the 1024x768 display"
moved_to 60 40 "the first window"
sleep 4
[ "$(frame_geometry | cut -d' ' -f1,2)" = "60 40" ] || fail "the first window did not stay where it was moved"
home=$(client_geometry)
for trip in $(seq 10); do
    press_key alt+Return
    wait_for 10 full_screen || fail "round trip $trip: Alt+Enter did not give full screen"
    press_key alt+Return
    wait_for 10 windowed || fail "round trip $trip: Alt+Enter did not give the window again"
    wait_for 10 settled || fail "round trip $trip: the window did not come to rest"
    now=$(client_geometry)
    [ "$now" = "$home" ] || fail "round trip $trip moved the window from ($home) to ($now)"
done
# A move half a second after a round trip stays.
press_key alt+Return
wait_for 10 full_screen || fail "Alt+Enter did not give full screen"
press_key alt+Return
wait_for 10 windowed || fail "Alt+Enter did not give the window again"
sleep 0.5
moved_to 150 100 "half a second after a round trip"
sleep 4
[ "$(frame_geometry | cut -d' ' -f1,2)" = "150 100" ] ||
    fail "the window moved half a second after a round trip did not stay there"
wait_for_screen_title() { wait_for 10 window_passes 2_window is_title; }
wait_for_screen_title || fail "the title does not show in the window (see $shots/2_window.png)"

# Another program takes the focus; it stands beside the game's window, over
# a corner of it, so bringing the game to the front uncovers that corner.
xlogo -geometry 150x150+860+600 &
other_focused() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focused" != "$(game_window)" ]
}
wait_for 10 other_focused || fail "the other program did not take the focus"
sleep 1
window_passes 3_inactive is_title || fail "the title is gone while the game was inactive (see $shots/3_inactive.png)"

# One click on New: the game comes to the front and opens the prologue.
read -r bx by <<<"$("$match" --centre "$ani/MainMenu.Ani" 主畫面_01.tga 50 480)"
read -r x y _ _ <<<"$(client_geometry)"
xdotool mousemove $((x + bx)) $((y + by)) sleep 0.1 click 1
wait_for 20 window_passes 4_after_click is_prologue ||
    fail "one click on New did not open the prologue (see $shots/4_after_click.png)"

running "$game_pid" || fail "the game ended on its own"
echo "window manager smoke test passed ($manager)"
