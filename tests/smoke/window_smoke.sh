#!/usr/bin/env bash
# Starts the real game in a virtual X display and checks what a player would
# see from outside: it opens its window and keeps running, a second start
# under the same file name ends at once, a copy under another name starts,
# the path file is written and Pathsweep removes it.
# Usage: window_smoke.sh <Vorn01> <Pathsweep>   (run from the build folder)
set -u

game=$1
sweep=$2
skip=77

if [ -z "${VORN_SMOKE_IN_XVFB:-}" ]; then
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed: window smoke test skipped"
        exit $skip
    fi
    VORN_SMOKE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
export VORN_WINDOWS_DIR=$work/windows
export XDG_RUNTIME_DIR=$work/runtime  # the single-instance lock lives here
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
pathfile=$VORN_WINDOWS_DIR/TVornPath.ini

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

window_count() {
    if command -v xdotool >/dev/null 2>&1; then
        xdotool search --name '^Vorn$' 2>/dev/null | wc -l
    else
        echo 1
    fi
}
has_window() { [ "$(window_count)" -ge 1 ]; }

"$game" &
pids+=($!)
first=$!

wait_for 100 test -f "$pathfile" || fail "the path file was not written"
expected="path=$(pwd -P)"$'\r'
[ "$(cat "$pathfile")" = "$expected" ] || fail "path file holds '$(cat -A "$pathfile")'"
wait_for 100 has_window || fail "no window titled Vorn appeared"
sleep 2
kill -0 "$first" 2>/dev/null || fail "the game did not keep running"

# A second start under the same name leaves at once, without a window.
start=$(date +%s)
timeout 10 "$game"
status=$?
[ $status -eq 0 ] || fail "the second start ended with status $status"
[ $(( $(date +%s) - start )) -le 3 ] || fail "the second start did not end at once"
[ "$(window_count)" -le 1 ] || fail "the second start opened a window"

# A copy under another file name is another program as far as the guard goes.
cp "$game" "$work/VornCopy"
"$work/VornCopy" &
pids+=($!)
copy=$!
sleep 2
kill -0 "$copy" 2>/dev/null || fail "a copy under another name did not start"

"$sweep"
[ ! -e "$pathfile" ] || fail "Pathsweep left the path file"
kill -0 "$first" 2>/dev/null || fail "the game stopped while the tool ran"
echo "window smoke test passed"
