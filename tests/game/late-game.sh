#!/bin/sh
# Measures the real program on the late game: ten trips from the menu to the game and back with the time each
# "Continue" takes and the memory after it, then the frames while the game plays, while the globe turns, while it
# saves and while the transit paths are rebuilt after a new route. It is a measurement, not a test: the figures
# are printed, not judged. Usage: xvfb-run -a -s "-screen 0 1280x720x24" late-game.sh PROGRAM [TRIPS]
. "$(dirname "$0")/window.sh"

# The log is kept only when asked for, by naming a file in AIRLINE_LOG.
trap '[ -z "${AIRLINE_LOG:-}" ] || cp "$home/log" "$AIRLINE_LOG"; [ -z "$game" ] || kill "$game"; rm -rf "$home"' EXIT
trap 'exit 1' INT TERM
trips=${2:-10}
mkdir -p "$home/airline"
"$(dirname "$program")/airline-bench" --write-late-game "$home/airline" >/dev/null
export AIRLINE_FRAME_STATS=1

continue_game="240 340" skip_lesson="403 480" main_menu="640 450"
resume="640 282" close_message="640 386" market="58 305" third_offer="690 260" buy="1185 662"
my_airplanes="58 180" search="1085 112" first_airplane="240 260" draw_route="1150 672"
bordeaux="662 341" madrid="636 402"

count() {
    grep -c -- "$1" "$home/log" || true
}

# Clicks at $2 $3 until the log has one line more that says $1.
click_until_more() {
    before=$(count "$1")
    until [ "$(count "$1")" -gt "$before" ]; do
        kill -0 "$game"
        click "$2" "$3"
        sleep 0.5
    done
}

resident_mb() {
    awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$game/status"
}

now() {
    date +%H:%M:%S.%3N
}

seconds() {
    echo "$1" | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }'
}

# The time of the last log line that says $1.
logged_at() {
    grep -- "$1" "$home/log" | tail -n 1 | cut -d' ' -f1
}

# Sums up the frame lines logged from $2 to $3 under the name $1: the lowest and the mean rate, the longest
# busy frame, the longest update and the longest gap between two frames shown.
frames_between() {
    awk -v name="$1" -v from="$(seconds "$2")" -v to="$(seconds "$3")" '
        / frames: / {
            split($1, t, ":"); at = t[1] * 3600 + t[2] * 60 + t[3]
            if (at < from || at > to) next
            rate = $8; busy = $16; update = $21; gap = $(NF - 1)
            n++; sum += rate
            if (n == 1 || rate < low) low = rate
            if (busy > longest) longest = busy
            if (update > updating) updating = update
            if (gap > widest) widest = gap
        }
        END {
            printf "%-17s %5.1f fps on average, %5.1f at the lowest; ", name, sum / n, low
            printf "longest frame %5.1f ms, of it update %5.1f ms; longest gap %5.1f ms\n", longest, updating, widest
        }' "$home/log"
}

start
sleep 3
echo "menu at launch: $(resident_mb) MB"
trip=1
while [ "$trip" -le "$trips" ]; do
    clicked=$(now)
    click_until_more "FINISH" $continue_game
    continued=$(seconds "$(logged_at FINISH)")
    sleep 3
    in_game=$(resident_mb)
    [ "$trip" -eq "$trips" ] && break
    click $skip_lesson $pause
    click_until_more "day timer" $main_menu
    sleep 3
    echo "trip $trip: continue $(echo "$continued $(seconds "$clicked")" | awk '{ printf "%.1f", $1 - $2 }') s," \
        "game $in_game MB, menu $(resident_mb) MB"
    trip=$((trip + 1))
done
echo "trip $trip: continue $(echo "$continued $(seconds "$clicked")" | awk '{ printf "%.1f", $1 - $2 }') s," \
    "game $in_game MB"

click $skip_lesson
sleep 2
from=$(now)
sleep 6
frames_between "at rest" "$from" "$(now)"

click $pause
from=$(now)
click_until_more "finally save" $save
sleep 1
frames_between "saving" "$from" "$(now)"
click $close_message $resume

click $market $skip_lesson $third_offer
click_until_more "buy_airplane" $buy
bought=$(grep -o "buy_airplane name=.* cost=" "$home/log" | tail -n 1 | sed 's/buy_airplane name=\(.*\) cost=/\1/')
click $my_airplanes $search
xdotool type --delay 100 "$bought"
sleep 1
click $first_airplane $draw_route
before=$(count "Connect!")
until [ "$(count "Connect!")" -gt "$before" ]; do
    kill -0 "$game"
    xdotool mousemove $bordeaux sleep 0.3 mousedown 1 sleep 0.3 mousemove 650 370 sleep 0.2 \
        mousemove $madrid sleep 0.6 mouseup 1 sleep 1
done
from=$(logged_at "Connect!")
await "count generate route"
frames_between "rebuilding paths" "$from" "$(now)"
echo "paths rebuilt in $(echo "$(seconds "$(logged_at "count generate route")") $(seconds "$from")" |
    awk '{ printf "%.1f", $1 - $2 }') s"
# Last, since it moves the cities away from where the route is drawn. The right button turns the globe.
from=$(now)
xdotool mousemove 640 500 mousedown 3
for step in $(seq 60); do xdotool mousemove_relative -- -4 0 sleep 0.1; done
xdotool mouseup 3
frames_between "turning" "$from" "$(now)"

echo "game at the end: $(resident_mb) MB"
kill -TERM "$game"
expect_clean_end >/dev/null
