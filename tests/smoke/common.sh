# Shared by the smoke tests, which source it: a scratch folder holding the
# game's own places, failing, waiting, and starting and stopping programs so
# that none outlives the test, whichever way the test ends.

# Runs the calling script again inside a virtual X display unless it already
# is in one:  in_xvfb <screen> "$@"
in_xvfb() {
    local screen=$1
    shift
    if [ -z "${VORN_SMOKE_IN_XVFB:-}" ]; then
        VORN_SMOKE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $screen" bash "$0" "$@"
    fi
}

# Skips the test (status 77) unless every named tool is installed.
need_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: $(basename "$0") skipped"
            exit 77
        fi
    done
}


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

running() { kill -0 "$1" 2>/dev/null; }
stopped() { ! running "$1"; }

# Asks a program to end, and kills it when it has not ended two seconds later.
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null
    wait_for 20 stopped "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# The scratch folder $work with the game's places in it, removed at the end
# together with every program the test left running.
make_scratch() {
    export SDL_AUDIODRIVER=dummy
    work=$(mktemp -d)
    export VORN_WINDOWS_DIR=$work/windows
    export VORN_SAVE_DIR=$work/save
    export XDG_RUNTIME_DIR=$work/runtime  # the single-instance lock lives here
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    trap cleanup EXIT
    # Without these a signal would end the test without its EXIT trap.
    trap 'exit 1' INT TERM HUP
}

# Every program the test started in the background and has not waited for
# yet is still one of its jobs.
cleanup() {
    for pid in $(jobs -p); do
        stop "$pid"
    done
    rm -rf "$work"
}
