#!/usr/bin/env bash
# Plays the game in a virtual X display the way a new player would, with real
# clicks and keys: the opening (Escape ends it), the title, New, the prologue
# (Escape through it), the settings' OK, the characters' OK, the board; one
# roll of the dice, whose figure must be seen walking; Escape to the options,
# Save into slot 2, back to the title, Load from slot 2, and the board again
# with the date it was saved on. A second start then quits from the title.
#
# Each screen is recognised by a picture of the built content that only that
# screen draws, compared where the game draws it (screen_match), and waited
# for with a deadline. At the end every screen's check is run against every
# other screen's picture, so a check that would pass on the wrong screen fails
# the test. On failure the test names the screen it expected and keeps the
# screenshot; every step is kept in journey_shots/ in the current folder.
#
# Usage: journey_smoke.sh <Vorn01> <screen_match>   (run from the build folder)
# VORN_SMOKE_LOAD=1 keeps every core busy with another process meanwhile.
set -u

game=$1
match=$2
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwd convert
in_xvfb 800x600x24 "$@"
make_scratch
make_shots "$(pwd)/journey_shots"
ani=$(pwd)/data/Ani

if [ -n "${VORN_SMOKE_LOAD:-}" ]; then
    for _ in $(seq "$(nproc)"); do
        bash -c 'while :; do :; done' &
    done
fi

# The screen, kept as it comes from the X server (quick enough to catch a
# walking figure); turned into PNGs when the test ends:  shot <name>
shot() { xwd -root -silent >"$shots/$1.xwd"; }
keep_pictures() {
    local raw
    for raw in "$shots"/*.xwd; do
        [ -f "$raw" ] && convert "xwd:$raw" "${raw%.xwd}.png" && rm -f "$raw"
    done
}
on_cleanup keep_pictures

# Share (per cent) of a picture's solid pixels that a shot shows where the game
# draws it:  share <name> <package> <picture> <x> <y>
share() { convert "xwd:$shots/$1.xwd" -depth 8 ppm:- | "$match" "$ani/$2" "$3" "$4" "$5"; }
# shows <name> <package> <picture> <x> <y>: the shot shows most of the picture.
shows() {
    local percent
    percent=$(share "$@") || return 1
    [ "$percent" -ge 85 ]
}
# Where a button's picture has its middle:  centre <package> <picture> <x> <y>
centre() { "$match" --centre "$ani/$1" "$2" "$3" "$4"; }
click_on() { # package picture x y
    local x y
    read -r x y <<<"$(centre "$@")"
    xdotool mousemove "$x" "$y" sleep 0.1 click 1
}

not_black() { [ "$(convert "xwd:$shots/$1.xwd" -format '%[fx:int(1000*mean)]' info:)" -gt 20 ]; }

# One check per screen, each on a picture that no other screen draws.
is_opening() { not_black "$1" && ! is_title "$1"; }
is_title() { shows "$1" MainMenu2.Ani 主畫面_2_02.tga 0 0 && shows "$1" More.Ani 版權信箱.TGA 10 576; }
is_prologue() { shows "$1" StoryTalk.Ani story_king.tga 120 196; }
is_settings() { shows "$1" NewGame.Ani 新遊戲_01.tga 240 140; }
is_characters() { shows "$1" NewGame.Ani 新遊戲_08.tga 0 0; }
is_board() { shows "$1" GamePlay.Ani 遊戲主畫面02_01.tga -100 0; }
is_options() { shows "$1" Option.Ani option_001.TGA 400 176; }
# The save and load titles share their ribbon and differ in its words.
slot_title() { # name own other
    local own other
    own=$(share "$1" SaveLoad.Ani "$2" 272 16) && other=$(share "$1" SaveLoad.Ani "$3" 272 16) || return 1
    [ "$own" -ge 85 ] && [ "$own" -gt "$other" ]
}
is_save() { slot_title "$1" 存讀遊戲_01.tga 存讀遊戲_02.tga; }
is_load() { slot_title "$1" 存讀遊戲_02.tga 存讀遊戲_01.tga; }
# A message box in its default place (the quit question, the save's notice).
is_box() { shows "$1" MsgBox.Ani talkbox_01.tga 240 224; }
# The bouncing marker that waits for a person's roll.
is_dice_wait() {
    is_board "$1" || return 1
    local frame
    for frame in 1 2 3; do
        [ "$(share "$1" MouseClick.Ani "滑鼠000$frame.tga" 540 280)" -ge 70 ] && return 0
    done
    return 1
}

# The screen each check was last seen passing on, for the cross-check.
declare -A seen=()

# How long the screen before must have stood, every shot showing it, after an
# action before that action counts as lost and is done again. A click that
# got through starts a fade at the game's next frame, and a fade fails the
# check of the screen before; a shorter hold would let a retry land on the
# next screen, where another button may lie under the same point.
retry_hold=4

# Shoots until the check passes or the deadline (seconds) runs out. With an
# action it acts first; it acts again while <still> passes ("always": at every
# shot), but only once the screen before has stood for $retry_hold seconds and
# a fresh shot taken right before acting still shows it (a click may be lost
# while a fade runs):  await <name> <check> <deadline> [<still> <action...>]
await() {
    local name=$1 check=$2 deadline=$3
    shift 3
    local still=${1:-} end=$((SECONDS + deadline))
    [ $# -gt 0 ] && shift
    # When the screen before was last seen to start standing; empty while a
    # shot since the last action did not show it.
    local held_since=""
    [ $# -gt 0 ] && "$@" && held_since=$SECONDS
    while :; do
        sleep 0.4
        shot "$name"
        if "$check" "$name"; then
            seen[$check]=$name
            return 0
        fi
        running "$game_pid" || fail "the game ended while $check was expected"
        [ $SECONDS -lt $end ] || fail "expected ${check#is_} within ${deadline}s; the screen is $shots/$name.png"
        [ $# -gt 0 ] || continue
        if [ "$still" = always ]; then
            "$@"
        elif ! "$still" "$name"; then
            held_since=""
        elif [ -z "$held_since" ]; then
            held_since=$SECONDS
        elif [ $((SECONDS - held_since)) -ge $retry_hold ]; then
            shot "$name"
            if "$still" "$name"; then
                "$@"
                held_since=$SECONDS
            fi
        fi
    done
}

# Share (per mille) of the pixels of a box that differ between two shots.
changed() { # a b x y w h
    convert "xwd:$shots/$1.xwd" "xwd:$shots/$2.xwd" -crop "$5x$6+$3+$4" +repage -compose difference -composite \
        -threshold 8% -format '%[fx:int(1000*mean)]' info:
}

start_game "$game"
await 1_opening is_opening 20
await 2_title is_title 40 always press_key Escape
await 3_prologue is_prologue 20 is_title click_on MainMenu.Ani 主畫面_01.tga 50 480
await 4_settings is_settings 60 always press_key Escape
await 5_characters is_characters 20 is_settings click_on MsgBox.Ani OK_01.tga 672 512
await 6_board is_dice_wait 30 is_characters click_on MsgBox.Ani OK_01.tga 672 512

# The board holds still while it waits for the roll. A roll sets the figure
# walking: somewhere on the way it is seen in mid-stride (a figure that jumped
# from land to land would only ever be seen standing).
sleep 0.5
shot 6_board_still
idle=$(changed 6_board 6_board_still 0 64 800 376)
xdotool mousemove 400 250 sleep 0.1 click 1
for k in $(seq 30); do
    shot "7_walk_$k"
    sleep 0.1
done
walking=0
for k in $(seq 30); do
    if [ "$(convert "xwd:$shots/7_walk_$k.xwd" -depth 8 ppm:- | "$match" --walking data/man/g001.Man)" = 1 ]; then
        walking=$k
        break
    fi
done
[ "$walking" -gt 0 ] || fail "after the roll the figure was never seen walking (see $shots/7_walk_*.png)"

# Whatever the arrival opened, the game waits for this person once the board
# holds still; the date it shows then is the date the save keeps.
end=$((SECONDS + 60))
shot 8_before_save
while :; do
    sleep 0.7
    shot 8_before_save_next
    [ "$(changed 8_before_save 8_before_save_next 0 0 800 600)" -le $((idle + 2)) ] && break
    mv "$shots/8_before_save_next.xwd" "$shots/8_before_save.xwd"
    [ $SECONDS -lt $end ] || fail "the board never came to rest after the walk; see $shots/8_before_save.png"
done
convert "xwd:$shots/8_before_save.xwd" -crop 260x40+110+16 +repage "xwd:$shots/date_saved.xwd"

await 9_options is_options 10 is_board press_key Escape
await 10_save is_save 10 is_options click_on Option.Ani option_003.TGA 400 176
await 11_saved is_box 10 is_save click_on SaveLoad.Ani 存讀遊戲_04.tga 272 16
[ -s "$VORN_SAVE_DIR/vornsave2" ] || fail "slot 2 was not written"
await 12_save_again is_save 20
await 13_options_again is_options 10 is_save click_on More.Ani Quit2_001.TGA 0 544
await 14_to_title_question is_box 10 is_options click_on Option.Ani option_007.TGA 400 176
await 15_title_after_game is_title 20 is_box click_on MsgBox.Ani talkbox_ok_01.tga 464 304
await 16_load is_load 10 is_title click_on MainMenu.Ani 主畫面_03.tga 50 480
await 17_loaded is_board 20 is_load click_on SaveLoad.Ani 存讀遊戲_04.tga 272 16
sleep 0.5
shot 17_loaded
convert "xwd:$shots/17_loaded.xwd" -crop 260x40+110+16 +repage "xwd:$shots/date_loaded.xwd"
[ "$(changed date_saved date_loaded 0 0 260 40)" -eq 0 ] ||
    fail "the loaded game shows another date than the saved one ($shots/date_saved.png, $shots/date_loaded.png)"

stop "$game_pid"

start_game "$game"
await 18_title_again is_title 40 always press_key Escape
await 19_quit_question is_box 10 is_title click_on MainMenu.Ani 離開遊戲01.TGA 50 480
end=$((SECONDS + 10))
while running "$game_pid"; do
    [ $SECONDS -lt $end ] || fail "OK on the quit question did not end the program"
    click_on MsgBox.Ani talkbox_ok_01.tga 464 304
    sleep 0.5
done
wait "$game_pid"
status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"

# No check may pass on another screen's picture.
for check in "${!seen[@]}"; do
    for other in "${!seen[@]}"; do
        [ "$check" = "$other" ] && continue
        case "$check/$other" in
            # The opening is a movie, told only from what follows it; the board
            # lies beneath the dice marker; a box is drawn over another screen.
            is_opening/* | is_board/is_dice_wait | is_dice_wait/is_board | is_box/*) continue ;;
        esac
        if "$check" "${seen[$other]}"; then
            fail "the check ${check#is_} also passes on ${other#is_} ($shots/${seen[$other]}.png)"
        fi
    done
done
echo "journey smoke test passed; pictures in $shots"
