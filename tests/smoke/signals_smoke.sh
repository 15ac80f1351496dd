#!/usr/bin/env bash
# Ends the real game from outside, as a desktop session or a test harness
# does, in a virtual X display: SIGTERM and SIGINT during the opening movie,
# SIGTERM on the title, SIGTERM while an error box is open (one shown before
# the window exists, one over the window). Each time the game must be gone
# within a second; a clean close ends with the status the game gives after
# its error or 0. Then another program destroys the game's window, during
# the movie and on the title (also under a window manager), and last the X
# server of a running game goes away: the game must end by itself each time.
# Usage: signals_smoke.sh <Vorn01>   (run from the build folder)
set -u

game=$(readlink -f "$1")
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwininfo xprop xwd convert openbox
in_xvfb 800x600x24 "$@"
make_scratch

window_of() { xdotool search --name "^$1\$" 2>/dev/null | tail -1; }
# xdotool does not find SDL's message boxes by their names; xwininfo does.
has_window() { xwininfo -root -tree 2>/dev/null | grep -q "^ *0x[0-9a-f]* \"$1\": "; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for a window of the game's; fails saying so, and what the game said,
# at once when the game ends first:  await_window <pid> <name> <failure>
await_window() {
    local end=$((SECONDS + 20))
    until has_window "$2"; do
        if ! running "$1"; then
            wait "$1"
            local status=$?
            echo "the game said:" && cat "$work/game.err"
            fail "$3: the game ended first, with status $status"
        fi
        [ $SECONDS -lt $end ] || { echo "the game said:" && cat "$work/game.err"; fail "$3"; }
        sleep 0.1
    done
}

# Waits a second at most for a program to end, and collects its status:
# ends_within_a_second <pid> <what it means when it does not>
ends_within_a_second() {
    local deadline=$(($(now_ms) + 1000))
    while running "$1"; do
        [ "$(now_ms)" -lt $deadline ] || fail "$2"
        sleep 0.02
    done
    wait "$1"
}

# Sends a signal; the game must be gone within a second, ended with the
# given status:  ends_in_time <pid> <signal> <status> <when>
ends_in_time() {
    local pid=$1 signal=$2 expected=$3 when=$4
    kill -s "$signal" "$pid"
    ends_within_a_second "$pid" "$when: still running a second after SIG$signal"
    local status=$?
    [ $status -eq "$expected" ] || fail "$when: SIG$signal ended the game with status $status, not $expected"
    ! has_window Error || fail "$when: an error box stayed behind"
}

# The mean colours of two boxes of one picture of the screen, as two lines
# "r g b" (0..255):  colours x y w h x y w h
# One picture and one conversion a look: on a busy machine each takes a
# good part of a second, and the movie lasts only five.
colours() {
    xwd -root -silent | convert xwd:- -write mpr:screen +delete \
        \( mpr:screen -crop "$3x$4+$1+$2" +repage -resize '1x1!' \) \
        \( mpr:screen -crop "$7x$8+$5+$6" +repage -resize '1x1!' \) \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}

# The opening movie: its 400 x 240 night sky in the middle of a black
# screen, for almost five seconds. Each look is noted in $work/looks.
in_movie() {
    local sky corner
    { read -r sky && read -r corner; } <<<"$(colours 220 200 360 200 0 0 190 170)"
    echo "$(now_ms) sky $sky corner $corner" >>"$work/looks"
    read -r r g b <<<"$sky"
    [ "${b:-0}" -gt 30 ] || return 1
    read -r r g b <<<"$corner"
    [ -n "${b:-}" ] && [ $((r + g + b)) -lt 10 ]
}

# Fails saying what the screen showed while the movie was awaited, and what
# the game said.  movie_missed <pid>
movie_missed() {
    echo "looks at the screen (ms, then r g b of each box):"
    cat "$work/looks"
    running "$1" && echo "the game is still running" || echo "the game had ended"
    echo "the game said:"
    cat "$work/game.err"
    fail "the opening movie did not play"
}

# The title: its full moon high on the right, above the wooden buttons.
on_title() {
    local moon button
    { read -r moon && read -r button; } <<<"$(colours 615 95 50 50 580 315 160 30)"
    read -r r g b <<<"$moon"
    [ "${r:-0}" -gt 200 ] && [ "$g" -gt 190 ] || return 1
    read -r r g b <<<"$button"
    [ "$r" -gt 90 ] && [ "$r" -gt $((b + 30)) ]
}

"$game" 2>"$work/game.err" &
pid=$!
echo "$(now_ms) started" >"$work/looks"
wait_for 20 in_movie || movie_missed $pid
ends_in_time $pid TERM 0 "during the opening movie"

# A program started in the background of a script ignores SIGINT unless told.
env --default-signal=INT "$game" 2>"$work/game.err" &
pid=$!
echo "$(now_ms) started" >"$work/looks"
wait_for 20 in_movie || movie_missed $pid
ends_in_time $pid INT 0 "during the opening movie"

# Starts the game as $pid and leads it to the title.
start_on_title() {
    "$game" 2>"$work/game.err" &
    pid=$!
    await_window $pid Vorn "no window titled Vorn appeared"
    for _ in $(seq 30); do
        xdotool key --window "$(window_of Vorn)" Escape
        sleep 0.5
        on_title && break
    done
    on_title || fail "Escape did not lead to the title"
}

start_on_title
ends_in_time $pid TERM 0 "on the title"

# A path file that cannot be written stops the game before its window
# opens; the box says so all the same, and the game ends when it is closed.
touch "$work/plain_file"
VORN_CONFIG_DIR=$work/plain_file "$game" 2>"$work/game.err" &
pid=$!
await_window $pid Error "no error box for the unwritable path file"
! has_window Vorn || fail "the game window opened although the path file failed"
ends_in_time $pid TERM 1 "with the error box before the window"

# Without its fonts the game stops starting up, with its window open.
mkdir -p "$work/no_data"
(cd "$work/no_data" && exec "$game") 2>"$work/game.err" &
pid=$!
await_window $pid Error "no error box for the missing fonts"
has_window Vorn || fail "no game window under the error box"
ends_in_time $pid TERM 0 "with the error box over the window"

# Another program destroys the game's window, as `xdotool windowclose`
# does. The game must end by itself within a few seconds, with the status
# of a lost display, saying so in one line and not once for each request
# still made on the gone window:  ends_when_window_destroyed <pid> <when>
ends_when_window_destroyed() {
    local pid=$1 when=$2
    xdotool windowclose "$(window_of Vorn)"
    local deadline=$(($(now_ms) + 3000))
    while running "$pid" && [ "$(now_ms)" -lt $deadline ]; do
        sleep 0.02
    done
    if running "$pid"; then
        echo "the game said:" && cat "$work/game.err"
        fail "$when: the game kept running 3 s after its window was destroyed"
    fi
    wait "$pid"
    local status=$?
    [ $status -eq 0 ] || fail "$when: the game ended with status $status when its window was destroyed"
    [ "$(cat "$work/game.err")" = "The game's window was destroyed by another program." ] || {
        echo "the game said:" && cat "$work/game.err"
        fail "$when: the game did not say in one line that its window was destroyed"
    }
}

"$game" 2>"$work/game.err" &
pid=$!
echo "$(now_ms) started" >"$work/looks"
wait_for 20 in_movie || movie_missed $pid
ends_when_window_destroyed $pid "during the opening movie"

start_on_title
ends_when_window_destroyed $pid "on the title"

# On a desktop the window stands in a manager's frame, and SDL may still
# believe it shown when the game closes.
start_manager openbox
manager=$!
wait_for 20 manager_runs || fail "openbox did not start"
start_on_title
ends_when_window_destroyed $pid "on the title, under a window manager"
stop $manager

# The game's own X server goes away under it while it plays. It is taken
# away once the opening movie shows: the game starts up without talking to
# the display, so a server lost before then is noticed only once start-up
# is over, which on a busy machine takes seconds.
Xvfb -displayfd 5 -noreset -nolisten tcp -screen 0 800x600x24 5>"$work/display" 2>/dev/null &
xserver=$!
wait_for 10 test -s "$work/display" || fail "the second X server did not start"
DISPLAY=:$(cat "$work/display") "$game" 2>"$work/game.err" &
pid=$!
echo "$(now_ms) started" >"$work/looks"
DISPLAY=:$(cat "$work/display") wait_for 20 in_movie || movie_missed $pid
kill $xserver
wait $xserver
ends_within_a_second $pid "the game kept running a second after its X server went away"
status=$?
[ $status -eq 0 ] || fail "the game ended with status $status when its X server went away"
echo "signals smoke test passed"
