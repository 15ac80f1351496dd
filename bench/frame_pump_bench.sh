#!/usr/bin/env bash
# How much of the machine the real program takes while a person does nothing:
# it starts in a virtual X display (no window manager, software rendering,
# no vertical blank to wait for), sits on the title, then on the board of a
# new game, then in the background while another window has the focus, and
# prints for each phase the CPU seconds the game used per wall-clock second,
# then the game's peak resident memory.
# Targets: title and board under 0.15, background under 0.02, memory under
# 200 MB.
# Usage: frame_pump_bench.sh <Vorn01> [seconds per phase, default 20]
#   (run from the build folder). VORN_BENCH_SCREEN sets the display's size
#   (default 1024x768).
set -u

game=$(realpath "$1")
phase_seconds=${2:-20}
# shellcheck source=SCRIPTDIR/../tests/smoke/common.sh
. "$(dirname "$0")/../tests/smoke/common.sh"
if tool=$(missing_tool Xvfb xdotool xwd convert xmessage); then
    echo "$tool is not installed: nothing measured"
    exit 1
fi
in_xvfb "${VORN_BENCH_SCREEN:-1024x768}x24" "$@"
make_scratch
make_shots "$(pwd)/bench_shots"

# CPU time the game has used so far, in clock ticks (user + system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Lets the game sit for the phase and prints its share of a core.
measure() { # label
    local before after start end
    before=$(cpu_ticks)
    start=$(date +%s.%N)
    sleep "$phase_seconds"
    after=$(cpu_ticks)
    end=$(date +%s.%N)
    running "$game_pid" || fail "the game ended during the $1 phase"
    awk -v label="$1" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
        'BEGIN { printf "%-10s %.3f CPU s per s over %.1f s\n", label, ticks / hz / (e - s), e - s }'
}

start_game "$game"
echo "display ${VORN_BENCH_SCREEN:-1024x768}; $phase_seconds s per phase; load average $(cut -d" " -f1-3 /proc/loadavg)"

# The opening: Escape ends it and the title shows.
reach_title title 30 || fail "the title did not show (see $shots/title.png)"
sleep 1
measure title

# Parchment rows of the settings with green hills between them (the
# prologue's parchment fills that gap).
looks_like_settings() {
    local r g b
    read -r r g b <<<"$(average "$1" 300 200 240 30)"
    [ "$r" -gt 180 ] && [ "$g" -gt 150 ] && [ "$r" -gt $((b + 30)) ] || return 1
    read -r r g b <<<"$(average "$1" 200 308 300 10)"
    [ "$g" -gt "$r" ]
}
# Waits for <check>, repeating <action...> every <every> seconds while the
# screen still passes <still>; fails after <seconds>.
# step <name> <check> <still> <seconds> <every> <action...>
step() {
    local name=$1 check=$2 still=$3 seconds=$4 every=$5
    shift 5
    local deadline=$((SECONDS + seconds))
    "$@"
    until wait_for_screen "$name" "$check" "$every"; do
        [ $SECONDS -lt $deadline ] || fail "no $name screen (see $shots/$name.png)"
        if "$still" "$name"; then "$@"; fi
    done
}

# New game: through the prologue (Escape), the settings' OK and the
# characters' OK (at the same spot) to the board.
left_title() { ! looks_like_title "$1"; }
step prologue left_title looks_like_title 20 2 click_frame 660 330
step settings looks_like_settings always 60 1 press_key Escape
not_board() { ! looks_like_board "$1"; }
step board looks_like_board not_board 40 3 click_frame 728 548
sleep 5  # the new day's notice closes by itself; then the board waits for the dice
measure board

# Another window takes the focus: the game is in the background.
xmessage -geometry +0+0 "another program" &
deadline=$((SECONDS + 10))
until focus=$(xdotool search --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$focus" ]; do
    [ $SECONDS -lt $deadline ] || fail "the other window did not appear"
    sleep 0.1
done
xdotool windowfocus "$focus"
sleep 1
measure background

peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$game_pid/status")
awk -v kb="$peak" 'BEGIN { printf "peak RSS   %.1f MB\n", kb / 1024 }'
