#!/bin/sh
# Starts the real program on the display it is given, waits for the menu, and quits from there with the
# keyboard. Then starts it again and ends it with SIGTERM. Usage: xvfb-run -a launch.sh PROGRAM
. "$(dirname "$0")/window.sh"

start
xdotool mousemove 640 360
# A slow machine drops keys while the menu is still veiled, so the way to "Quit" and "Yes" is walked until it
# works. From anywhere else it leads no further than a dialog, which Escape closes.
while kill -0 "$game" 2>/dev/null; do
    xdotool key --delay 250 Escape Down Down Down Return Return
done
expect_clean_end

start
kill -TERM "$game"
expect_clean_end
