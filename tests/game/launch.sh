#!/bin/sh
# Starts the real program on the display it is given, waits for the menu, and quits from there with the
# keyboard. Then starts it again and ends it with SIGTERM. Usage: xvfb-run -a launch.sh PROGRAM
set -eu

home=$(mktemp -d)
game=
trap 'cat "$home/log"; [ -z "$game" ] || kill "$game"; rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" SDL_AUDIODRIVER=dummy LC_ALL=C

start() {
    : >"$home/log"
    "$1" 2>"$home/log" &
    game=$!
    until grep -q "day timer" "$home/log"; do
        kill -0 "$game"
        sleep 0.1
    done
}

expect_clean_end() {
    wait "$game"
    game=
    if grep -q "Exception" "$home/log"; then exit 1; fi
}

start "$1"
xdotool mousemove 640 360
# A slow machine drops keys while the menu is still veiled, so the way to "Quit" and "Yes" is walked until it
# works. From anywhere else it leads no further than a dialog, which Escape closes.
while kill -0 "$game" 2>/dev/null; do
    xdotool key --delay 250 Escape Down Down Down Return Return
done
expect_clean_end

start "$1"
kill -TERM "$game"
expect_clean_end
