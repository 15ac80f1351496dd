# Shared by the scripts that drive the real program in a virtual X display
# (the smoke tests and the frame pump benchmark), which source it: tool
# checks, a scratch folder holding the game's own places, failing, waiting,
# starting and stopping programs so that none outlives the script whichever
# way it ends, and reading what the display shows in the game's own 800x600
# frame coordinates, wherever and however large the window shows it.

# Prints the first of the named tools that is not installed; fails when every
# one is.  missing_tool <tool...>
missing_tool() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool"
            return 0
        fi
    done
    return 1
}

# Fails unless every named tool is installed: the test command installs them
# all (scripts/packages/tests.txt), so a missing one is a broken install.
need_tools() {
    local tool
    if tool=$(missing_tool "$@"); then
        echo "FAIL: $tool is not installed (scripts/install_packages.sh game tests installs it)"
        exit 1
    fi
}

# Starts a virtual X server in the background as $xserver_pid, on a display
# it picks itself (no race with any other server starting on the machine),
# and exports DISPLAY for it:  start_xvfb <screen, e.g. 800x600x24>
# Without -noreset the server starts afresh each time its last client leaves,
# and drops a client that connects at that moment: the game, started just as
# a screenshot tool disconnects, would find no display.
start_xvfb() {
    local number
    number=$(mktemp)
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 "$1" 9>"$number" 2>/dev/null &
    xserver_pid=$!
    local end=$((SECONDS + 30))
    until [ -s "$number" ]; do
        if [ $SECONDS -ge $end ] || ! kill -0 "$xserver_pid" 2>/dev/null; then
            rm -f "$number"
            kill -KILL "$xserver_pid" 2>/dev/null
            echo "FAIL: the virtual X server did not start"
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=:$(cat "$number")
    rm -f "$number"
}

# Runs the calling script again inside a virtual X display of its own unless
# it already is in one, and ends with its status; the server goes with it
# however the script ends:  in_xvfb <screen, e.g. 800x600x24> "$@"
in_xvfb() {
    local screen=$1
    shift
    [ -z "${VORN_IN_XVFB:-}" ] || return 0
    start_xvfb "$screen"
    VORN_IN_XVFB=1 bash "$0" "$@" &
    inner_pid=$!
    # The script is waited for in the background so that a signal reaches
    # these traps at once; the script then gets the time stop gives it.
    trap 'stop "$inner_pid"; stop "$xserver_pid"' EXIT
    trap 'exit 1' INT TERM HUP
    wait "$inner_pid"
    exit $?
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# Tries the command that follows every tenth of a second until it succeeds,
# for up to <seconds>:  wait_for <seconds> <command...>
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

running() { kill -0 "$1" 2>/dev/null; }
stopped() { ! running "$1"; }

# Asks a program to end, and kills it when it has not ended five seconds later.
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null
    wait_for 5 stopped "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# The scratch folder $work with the game's places in it, removed at the end
# together with every program the script left running.
make_scratch() {
    export SDL_AUDIODRIVER=dummy
    work=$(mktemp -d)
    export VORN_CONFIG_DIR=$work/config
    export VORN_SAVE_DIR=$work/save
    export XDG_RUNTIME_DIR=$work/runtime  # the single-instance lock lives here
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    trap cleanup EXIT
    # Without these a signal would end the script without its EXIT trap.
    trap 'exit 1' INT TERM HUP
}

# What else the clean-up runs once the programs have ended:  on_cleanup <command>
cleanup_steps=()
on_cleanup() { cleanup_steps+=("$1"); }

# Every program the script started in the background and has not waited for
# yet is still one of its jobs.
cleanup() {
    local pid step
    for pid in $(jobs -p); do
        stop "$pid"
    done
    for step in "${cleanup_steps[@]}"; do
        "$step"
    done
    rm -rf "$work"
}

# The folder $shots for the pictures a script takes, emptied first; it stays
# after the script.  make_shots <folder>
make_shots() {
    shots=$1
    rm -rf "$shots" && mkdir -p "$shots"
}

game_pid=""

# The game's window (switching to a window may give it a new one).
game_window() { xdotool search --name '^Vorn$' 2>/dev/null | tail -1; }

# Starts the game in the background as $game_pid and waits for its window.
# start_game <Vorn01>
start_game() {
    "$1" &
    game_pid=$!
    local end=$((SECONDS + 20))
    until [ -n "$(game_window)" ]; do
        [ $SECONDS -lt $end ] || fail "no window titled Vorn appeared"
        running "$game_pid" || fail "the game ended before its window appeared"
        sleep 0.1
    done
}

press_key() { xdotool key --window "$(game_window)" "$1"; }
# A key pressed on the keyboard: it goes wherever the focus is.
type_key() { xdotool key "$1"; }
always() { true; }

# Where the 800x600 frame lies on the display, as "x y width height": scaled
# to fit the window, centred, bars on two sides when the aspect differs.
# The window's place is xwininfo's: xdotool counts the window's offset in a
# twm frame twice.
frame_rect() {
    local X Y WIDTH HEIGHT
    read -r X Y WIDTH HEIGHT <<<"$(client_geometry)" || return 1
    [ -n "$HEIGHT" ] || return 1
    awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        fw = int(800 * s + 0.5); fh = int(600 * s + 0.5)
        printf "%d %d %d %d\n", x + int((w - fw) / 2), y + int((h - fh) / 2), fw, fh }'
}

# Photographs the display into <name>_screen.png and the frame, scaled back
# to 800x600, into <name>.png, both in $shots.  frame_shot <name>
frame_shot() {
    local screen="$shots/$1_screen.png" x y w h
    xwd -root -silent | convert xwd:- "$screen" || return 1
    read -r x y w h <<<"$(frame_rect)" || return 1
    [ -n "$h" ] || return 1
    convert "$screen" -crop "${w}x${h}+${x}+${y}" +repage -resize '800x600!' "$shots/$1.png"
}

# Average colour of a box of a frame shot, as "r g b" (0..255).
average() { # name x y w h
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Share (per cent) of a box's pixels that are bright gold.
gold_share() { # name x y w h
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -fx '(r>0.75&&g>0.55&&b<0.5)?1:0' \
        -format '%[fx:int(100*mean)]' info:
}

# Marks only the title has, from the top left to the bottom right of the
# frame: the gold "Vorn" lettering, the red ribbon under it, the full moon,
# each of the three wooden buttons and the credit plaque's dark band.
looks_like_title() {
    local r g b
    [ "$(gold_share "$1" 150 85 200 60)" -ge 25 ] || return 1
    read -r r g b <<<"$(average "$1" 140 185 220 20)"
    [ "$r" -gt 120 ] && [ "$r" -gt $((g + 60)) ] || return 1
    read -r r g b <<<"$(average "$1" 615 95 50 50)"
    [ "$r" -gt 200 ] && [ "$g" -gt 190 ] || return 1
    local top
    for top in 315 388 460; do
        read -r r g b <<<"$(average "$1" 580 "$top" 160 30)"
        [ "$r" -gt 90 ] && [ "$r" -gt $((b + 30)) ] || return 1
    done
}

# The board's grass and the golden dice marker at (540, 280).
looks_like_board() {
    local r g b
    read -r r g b <<<"$(average "$1" 40 380 200 60)"
    [ "$g" -gt "$b" ] && [ "$(gold_share "$1" 540 280 32 32)" -ge 3 ]
}

# A frame shot that passes <check>:  frame_passes <name> <check>
frame_passes() { frame_shot "$1" && "$2" "$1"; }

# Waits up to <seconds> for a frame shot that passes <check>; the last shot
# stays as <name>.png.  wait_for_screen <name> <check> <seconds>
wait_for_screen() { wait_for "$3" frame_passes "$1" "$2"; }

# Ends the opening with Escape and waits for the title, for up to <seconds>;
# the last shot stays as <name>.png. Escape is sent to the game's window
# unless another way of pressing it is named (type_key: the keyboard).
# reach_title <name> <seconds> [press_key|type_key]
reach_title() {
    local deadline=$((SECONDS + $2)) press=${3:-press_key}
    until wait_for_screen "$1" looks_like_title 2; do
        [ $SECONDS -lt $deadline ] || return 1
        "$press" Escape
    done
}

# A frame point as a display point.  frame_point <x> <y>
frame_point() {
    local x y w h
    read -r x y w h <<<"$(frame_rect)"
    awk -v fx="$1" -v fy="$2" -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
        'BEGIN { printf "%d %d\n", x + fx * w / 800, y + fy * h / 600 }'
}

# Clicks at a frame point.  click_frame <x> <y>
click_frame() {
    local px py
    read -r px py <<<"$(frame_point "$1" "$2")"
    xdotool mousemove "$px" "$py" sleep 0.1 click 1
}

# Puts the pointer over a frame point.  point_at <x> <y>
point_at() {
    local px py
    read -r px py <<<"$(frame_point "$1" "$2")"
    xdotool mousemove "$px" "$py"
}

# The frame point under the pointer, "x y" (outside the frame too).
pointer_frame_point() {
    local X Y x y w h
    eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^(X|Y)=')"
    read -r x y w h <<<"$(frame_rect)" || return 1
    [ -n "${Y:-}" ] && [ -n "$h" ] || return 1
    awk -v px="$X" -v py="$Y" -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
        'BEGIN { printf "%d %d\n", (px + 0.5 - x) * 800 / w, (py + 0.5 - y) * 600 / h }'
}

# The pointer is over frame point <x> <y>, give or take the rounding of a
# scaled picture.  pointer_over <x> <y>
pointer_over() {
    local fx fy
    read -r fx fy <<<"$(pointer_frame_point)" || return 1
    [ -n "$fy" ] && [ $((fx - $1)) -ge -2 ] && [ $((fx - $1)) -le 2 ] && [ $((fy - $2)) -ge -2 ] &&
        [ $((fy - $2)) -le 2 ]
}

# Starts a window manager (twm, openbox, fluxbox, metacity or mutter) in the
# background, with a home of its own in the scratch folder, the same on every
# run and leaving the user's untouched. fluxbox's style would set a
# wallpaper, and with no program here to set one it opens a message window
# that takes the focus whenever it comes, the game's too: the style keeps its
# frames and leaves the background alone. twm, left to itself, has the player
# drag out each new window's place with the mouse: told to honour the place a
# program asks for (and to pick one for a window that asks none), it places
# the game's window with no help. metacity and mutter run without a session
# bus (they only warn); mutter is told to manage the X display rather than be
# a display server itself. Its output goes to $work/<manager>.log.
# start_manager <twm|openbox|fluxbox|metacity|mutter>
start_manager() {
    local command
    case $1 in
    twm) command=(twm) ;;
    openbox) command=(openbox --sm-disable) ;;
    fluxbox) command=(fluxbox) ;;
    metacity) command=(metacity --sm-disable) ;;
    mutter) command=(mutter --x11 --sm-disable) ;;
    *) fail "no such window manager in this test: $1" ;;
    esac
    local home=$work/home
    mkdir -p "$home/.fluxbox"
    printf 'background: none\n' >"$home/.fluxbox/overlay"
    printf 'session.configVersion: 13\nsession.styleOverlay: ~/.fluxbox/overlay\n' >"$home/.fluxbox/init"
    # twm frames every window with a title bar, as its own setup does; its
    # own fonts are not on a bare virtual display, "fixed" always is.
    printf '%s\n' 'UsePPosition "on"' RandomPlacement DecorateTransients NoGrabServer 'TitleFont "fixed"' \
        'ResizeFont "fixed"' 'MenuFont "fixed"' 'IconFont "fixed"' 'IconManagerFont "fixed"' >"$home/.twmrc"
    HOME=$home "${command[@]}" >>"$work/$1.log" 2>&1 &
}

# A window manager has named itself on the root; twm names itself nowhere,
# and runs once it has taken over the mapping of the root's windows (only one
# program can).  manager_runs [twm]
manager_runs() {
    if [ "${1:-}" = twm ]; then
        xwininfo -root -events 2>/dev/null | grep -q SubstructureRedirect
    else
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    fi
}

# The game window's picture area on the display, "x y width height" (the
# window manager's frame left out).
client_geometry() {
    xwininfo -id "$(game_window)" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { if (h != "") print x, y, w, h; else exit 1 }'
}

# The window manager's frame around the game window, "x y width height" (its
# border included; xwininfo gives the outer corner): the
# game window's ancestor that is a child of the root.
frame_geometry() {
    local top parent root
    top=$(game_window)
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$top" 2>/dev/null | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        top=$parent
    done
    xwininfo -id "$top" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Border width:/ { b = $3 } /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { if (h != "") print x, y, w + 2 * b, h + 2 * b; else exit 1 }'
}
