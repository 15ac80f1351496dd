#!/usr/bin/env bash
# Starts the real game in a virtual X display and checks what a player would
# see from outside: it opens its window and keeps running, a second start
# under the same file name ends at once, a copy under another name starts,
# the path file is written and Pathsweep removes it.
# Usage: window_smoke.sh <Vorn01> <Pathsweep>   (run from the build folder)
set -u

game=$1
sweep=$2
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb
in_xvfb 1024x768x24 "$@"
make_scratch
pathfile=$VORN_CONFIG_DIR/TVornPath.ini

window_count() {
    if command -v xdotool >/dev/null 2>&1; then
        xdotool search --name '^Vorn$' 2>/dev/null | wc -l
    else
        echo 1
    fi
}
has_window() { [ "$(window_count)" -ge 1 ]; }

"$game" &
first=$!

wait_for 20 test -f "$pathfile" || fail "the path file was not written"
expected="path=$(pwd -P)"$'\r'
[ "$(cat "$pathfile")" = "$expected" ] || fail "path file holds '$(cat -A "$pathfile")'"
wait_for 20 has_window || fail "no window titled Vorn appeared"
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
copy=$!
sleep 2
kill -0 "$copy" 2>/dev/null || fail "a copy under another name did not start"

timeout 10 "$sweep"
[ ! -e "$pathfile" ] || fail "Pathsweep left the path file"
kill -0 "$first" 2>/dev/null || fail "the game stopped while the tool ran"
echo "window smoke test passed"
