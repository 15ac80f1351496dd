# Shared by the scripts that drive the real program in a virtual X display
# (sourced, not run). They call in_xvfb first, then game_setup once, start the game with
# game_start, and read what the display shows in the game's own 800x600
# frame coordinates, wherever and however large the window shows it.
# Needs: xdotool, xwd, convert (ImageMagick).

# Runs the calling script again inside a virtual X display of the given size
# unless it already runs in one; exits with <missing> when a tool is absent.
# in_xvfb <screen, e.g. 1024x768> <missing status> <script> <args...>
in_xvfb() {
    local screen=$1 missing=$2 tool
    shift 2
    for tool in xvfb-run xdotool xwd convert; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: $(basename "$1") not run"
            exit "$missing"
        fi
    done
    [ -n "${VORN_IN_XVFB:-}" ] && return 0
    VORN_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$@"
}

game_pid=""
game_work=""
game_shots=""

# Private folders for the lock, the path file and the saves, removed (and the
# game ended) when the script exits.  game_setup <shots folder>
game_setup() {
    export SDL_AUDIODRIVER=dummy
    game_work=$(mktemp -d)
    export VORN_WINDOWS_DIR=$game_work/windows
    export VORN_SAVE_DIR=$game_work/save
    export XDG_RUNTIME_DIR=$game_work/runtime  # the single-instance lock lives here
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    game_shots=$1
    rm -rf "$game_shots" && mkdir -p "$game_shots"
    trap game_cleanup EXIT
}

game_stop() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        # A game that does not end on the polite request must not outlive us.
        local end=$((SECONDS + 5))
        while kill -0 "$game_pid" 2>/dev/null && [ $SECONDS -lt $end ]; do
            sleep 0.1
        done
        kill -9 "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
        game_pid=""
    fi
}

game_cleanup() {
    game_stop
    [ -n "$game_work" ] && rm -rf "$game_work"
}

# The game's window (switching to a window may give it a new one).
game_window() { xdotool search --name '^Vorn$' 2>/dev/null | tail -1; }

# Starts the game and waits (up to 10 s) for its window.  game_start <Vorn01>
game_start() {
    "$1" &
    game_pid=$!
    local deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
        [ -n "$(game_window)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Where the 800x600 frame lies on the display, as "x y width height": scaled
# to fit the window, centred, bars on two sides when the aspect differs.
frame_rect() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$(game_window)" 2>/dev/null) || return 1
    local X Y WIDTH HEIGHT
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
    awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        fw = int(800 * s + 0.5); fh = int(600 * s + 0.5)
        printf "%d %d %d %d\n", x + int((w - fw) / 2), y + int((h - fh) / 2), fw, fh }'
}

# Photographs the display into <name>_screen.png and the frame, scaled back
# to 800x600, into <name>.png.  shot <name>
shot() {
    local screen="$game_shots/$1_screen.png" x y w h
    xwd -root -silent | convert xwd:- "$screen" || return 1
    read -r x y w h <<<"$(frame_rect)" || return 1
    [ -n "$h" ] || return 1
    convert "$screen" -crop "${w}x${h}+${x}+${y}" +repage -resize '800x600!' "$game_shots/$1.png"
}

# Average colour of a box of a shot's frame, as "r g b" (0..255).
average() { # name x y w h
    convert "$game_shots/$1.png" -crop "$4x$5+$2+$3" +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Share (per cent) of a box's pixels that are bright gold.
gold_share() { # name x y w h
    convert "$game_shots/$1.png" -crop "$4x$5+$2+$3" +repage -fx '(r>0.75&&g>0.55&&b<0.5)?1:0' \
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

# Waits up to <seconds> for a shot that passes <check>; the last shot stays
# as <name>.png.  wait_for_screen <name> <check> <seconds>
wait_for_screen() {
    local deadline=$((SECONDS + $3))
    while [ $SECONDS -lt $deadline ]; do
        shot "$1" && "$2" "$1" && return 0
        sleep 0.3
    done
    return 1
}

# Ends the opening with Escape and waits for the title, for up to <seconds>;
# the last shot stays as <name>.png.  reach_title <name> <seconds>
reach_title() {
    local deadline=$((SECONDS + $2))
    until wait_for_screen "$1" looks_like_title 2; do
        [ $SECONDS -lt $deadline ] || return 1
        press_key Escape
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

press_key() { xdotool key --window "$(game_window)" "$1"; }
