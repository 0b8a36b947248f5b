# What the scripts that drive the real program share. They are given the program as their first argument.
set -eu

program=$1
home=$(mktemp -d)
game=
trap 'cat "$home/log"; [ -z "$game" ] || kill "$game"; rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" SDL_AUDIODRIVER=dummy LC_ALL=C
# D-Bus and the graphics driver keep a few blocks to the end, and the driver is unloaded before the leak checker
# could name it. The tests without a window look for leaks.
export ASAN_OPTIONS=detect_leaks=0

logged() {
    grep -q -- "$1" "$home/log"
}

# Runs the rest of the line over and over until the log says $1.
repeat_until() {
    line=$1
    shift
    until logged "$line"; do
        kill -0 "$game"
        "$@"
    done
}

await() {
    repeat_until "$1" sleep 0.1
}

start() {
    : >"$home/log"
    "$program" 2>"$home/log" &
    game=$!
    await "day timer"
}

expect_clean_end() {
    wait "$game"
    game=
    if logged "Exception"; then exit 1; fi
}

# Where the menu's and the game's buttons are at 1280x720.
new_game="240 396" start_it="762 478" continue_game="240 328" skip_lesson="403 478"
pause="1240 39" save="640 342"

# Clicks at each of the places given as x y x y ..., and waits $click_wait seconds after each.
click() {
    while [ $# -gt 0 ]; do
        xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep "${click_wait:-0.8}"
        shift 2
    done
}

# Starts a new game, skips its first lesson, saves it and quits.
save_new_game() {
    start
    repeat_until "set init money" click $new_game $start_it
    await "FINISH"
    sleep 1.5
    click $skip_lesson
    repeat_until "finally save" click $pause $save
    kill -TERM "$game"
    expect_clean_end
}
