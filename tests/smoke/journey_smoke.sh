#!/usr/bin/env bash
# Plays the way into a game as a player would, in a virtual X display: the
# opening plays and Escape ends it, the title shows, New plays the prologue
# (Escape through it), the settings' OK, the characters' OK, and the board
# shows with the dice marker. A second start then quits from the title: the
# question box, its OK, and the program ends. Every step is photographed into
# journey_shots/ in the current (build) folder and checked coarsely: not
# black, and the colours the step should show where it shows them.
# Usage: journey_smoke.sh <Vorn01>   (run from the build folder)
set -u

game=$1
skip=77

for tool in xvfb-run xdotool xwd convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: journey smoke test skipped"
        exit $skip
    fi
done

if [ -z "${VORN_SMOKE_IN_XVFB:-}" ]; then
    VORN_SMOKE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
export VORN_WINDOWS_DIR=$work/windows
export VORN_SAVE_DIR=$work/save
export XDG_RUNTIME_DIR=$work/runtime  # the single-instance lock lives here
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
shots=$(pwd)/journey_shots
rm -rf "$shots" && mkdir -p "$shots"

pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The screen as a PNG: shot <name>
shot() { xwd -root -silent | convert xwd:- "$shots/$1.png"; }

# Average colour of a box of the last picture of a step, as "r g b" (0..255).
average() { # name x y w h
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Share (per cent) of a box's pixels that are bright gold.
gold_share() { # name x y w h
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -fx '(r>0.75&&g>0.55&&b<0.5)?1:0' \
        -format '%[fx:int(100*mean)]' info:
}

not_black() { # name
    local mean
    mean=$(convert "$shots/$1.png" -format '%[fx:int(1000*mean)]' info:)
    [ "$mean" -gt 20 ]
}

# Wooden title buttons over the night scene: brown, warmer than it is blue;
# and the full moon above them (the opening's sunset sky is warm there too).
looks_like_title() {
    read -r r g b <<<"$(average "$1" 580 315 160 30)"
    [ "$r" -gt 90 ] && [ "$r" -gt $((b + 30)) ] || return 1
    read -r r g b <<<"$(average "$1" 615 95 50 50)"
    [ "$r" -gt 200 ] && [ "$g" -gt 190 ]
}
# Parchment rows of the settings: light and warm.
looks_like_settings() { read -r r g b <<<"$(average "$1" 300 200 240 30)"; [ "$r" -gt 180 ] && [ "$g" -gt 150 ]; }
# The dark field of the characters' texts beside the lit portrait niche.
looks_like_characters() {
    read -r r g b <<<"$(average "$1" 40 300 360 40)"
    [ "$r" -lt 90 ] && [ "$g" -lt 90 ] && not_black "$1"
}
# The board's grass and the golden dice marker at (540, 280).
looks_like_board() {
    read -r r g b <<<"$(average "$1" 40 380 200 60)"
    [ "$g" -gt "$b" ] && [ "$(gold_share "$1" 540 280 32 32)" -ge 3 ]
}

# A question box over the title: its wooden rim where the sky was.
looks_like_question() { read -r r g b <<<"$(average "$1" 260 227 280 6)"; [ "$r" -gt 70 ] && [ "$r" -gt $((b + 20)) ]; }
always() { true; }

# Acts until the picture looks like the next step; a click may be lost while
# a fade runs, so it is repeated for as long as the picture still shows the
# step before:  advance <name> <check> <still> <tries> (key <key> | click <x> <y>)
advance() {
    local name=$1 check=$2 still=$3 tries=$4
    shift 4
    for try in $(seq "$tries"); do
        if [ "$try" -eq 1 ] || "$still" "$name"; then
            if [ "$1" = click ]; then
                xdotool mousemove "$2" "$3" sleep 0.1 click 1
            else
                xdotool key --window "$(find_window)" "$2"
            fi
        fi
        sleep 0.6
        shot "$name"
        "$check" "$name" && return 0
    done
    return 1
}

# The game's window (switching to a window may give it a new one).
find_window() { xdotool search --name '^Vorn$' 2>/dev/null | tail -1; }

"$game" &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(find_window)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Vorn appeared"
# The display has the game's own size, so full screen shows the picture 1:1.
sleep 1.5
shot 1_opening
not_black 1_opening || fail "the opening scene is black"

left_title() { not_black "$1" && ! looks_like_title "$1"; }

advance 2_title looks_like_title always 25 key Escape || fail "Escape did not lead from the opening to the title"
advance 3_prologue left_title looks_like_title 6 click 660 330 || fail "New did not start the prologue"
advance 4_settings looks_like_settings always 30 key Escape || fail "the prologue did not lead to the settings"
advance 5_characters looks_like_characters looks_like_settings 6 click 728 548 ||
    fail "the settings' OK did not open the characters"
advance 6_board looks_like_board looks_like_characters 15 click 728 548 ||
    fail "the characters' OK did not show the board with the dice marker"
kill -0 "$pid" 2>/dev/null || fail "the game ended on its own"
kill "$pid" && wait "$pid" 2>/dev/null

"$game" &
pid=$!
for _ in $(seq 100); do
    [ -n "$(find_window)" ] && break
    sleep 0.1
done
advance 7_title_again looks_like_title always 25 key Escape || fail "the second start did not reach the title"
advance 8_quit_question looks_like_question looks_like_title 6 click 660 474 || fail "Quit did not ask"
for _ in $(seq 5); do
    xdotool mousemove 486 322 sleep 0.1 click 1
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || break
done
kill -0 "$pid" 2>/dev/null && fail "OK on the quit question did not end the program"
wait "$pid"
status=$?
pid=""
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "journey smoke test passed; pictures in $shots"
