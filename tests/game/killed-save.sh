#!/bin/sh
# Kills the real program with SIGKILL a hundred times (or KILLS) while it writes a save, each at a random moment of the
# write, and continues the game after each: the file must be the old save to the byte, or the new one whole,
# which the next start loads with nothing set aside. Several players share the work, each in a window of its
# own. Usage: xvfb-run -a -s "-screen 0 1280x720x24" killed-save.sh PROGRAM [KILLS] [PLAYERS]
. "$(dirname "$0")/window.sh"

kills=${2:-100}
players=${3:-6}
# Its clicks only need to reach the menu and the save button, as quickly as they can.
click_wait=0.3

save_file() {
    echo "$home/airline/save.sav"
}

draft() {
    echo "$(save_file).$game.tmp"
}

# Nanoseconds, to time the write.
now() {
    date +%s%N
}

# Clicks "Save" in the pause menu until the program opens its draft of the file, and returns then. The clicks
# under way go on until finish_clicks. Fails if the program has ended.
start_saving() {
    file=$(draft)
    rm -f "$home/opened" "$home/watching" "$home/clicked"
    inotifywait -e create --include 'save\.sav\.[0-9]+\.tmp$' "$home/airline" >"$home/opened" 2>"$home/watching" &
    watcher=$!
    clickers=
    until grep -qs established "$home/watching"; do sleep 0.01; done
    : >"$home/clicked"
    until [ -s "$home/opened" ]; do
        if [ -e "$home/clicked" ]; then
            kill -0 "$game"
            rm "$home/clicked"
            (click $pause $save || true; : >"$home/clicked") &
            clickers="$clickers $!"
        fi
        sleep 0.005
    done
}

finish_clicks() {
    for pid in $watcher $clickers; do wait "$pid" || true; done
}

# Starts the program and continues the saved game. Whatever was saved must load without damage, and the
# draft that the last kill left must be gone with the start.
continue_game() {
    start
    until logged "FINISH"; do
        if ls "$home/airline" | grep -q damaged || logged "Exception" || logged "Damaged save"; then
            echo "The save left by the last kill did not load whole." >&2
            exit 1
        fi
        kill -0 "$game"
        logged "finish load my airplane" || xdotool mousemove $continue_game click 1
        sleep 0.2
    done
    if ls "$home/airline" | grep -q '\.tmp$'; then
        echo "The start left the draft of a killed save." >&2
        exit 1
    fi
    sleep 0.5
}

# Player $1: a display, a home of its own with a copy of the first save, and $2 kills.
play() {
    export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home"
    mkdir -p "$home/airline"
    cp "$first_save" "$(save_file)"
    Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$home/display" 2>/dev/null &
    server=$!
    trap 'cat "$home/log" >&2; [ -z "$game" ] || kill -KILL "$game"; kill "$server"; rm -rf "$home"' EXIT
    until [ -s "$home/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$home/display")"

    # A whole save first, to learn how long the write takes on this machine.
    continue_game
    start_saving
    began=$(now)
    while [ -e "$file" ]; do sleep 0.001; done
    write_ns=$(($(now) - began))
    finish_clicks
    await "finally save"
    kill -TERM "$game"
    expect_clean_end
    echo "player $1: a write takes $((write_ns / 1000000)) ms"

    # The moments are drawn from the draft's opening to this bound, which follows the end of the write.
    bound_ns=$write_ns
    seed=$1
    left=$2
    while [ "$left" -gt 0 ]; do
        continue_game
        cp "$(save_file)" "$home/old.sav"
        dice=$(awk -v seed="$seed" -v ns="$bound_ns" 'BEGIN { srand(seed); printf "%d %d", rand() * 1000000, rand() * ns }')
        seed=${dice% *}
        delay_ns=${dice#* }
        delay=$(awk -v ns="$delay_ns" 'BEGIN { printf "%.4f", ns * 1e-9 }')
        start_saving
        sleep "$delay"
        kill -KILL "$game"
        wait "$game" 2>/dev/null || true
        game=
        finish_clicks
        if [ -e "$file" ]; then
            cmp -s "$(save_file)" "$home/old.sav" || { echo "A kill during the write changed the save." >&2; exit 1; }
            echo "player $1: killed after ${delay} s, while writing: the old save is there"
            bound_ns=$((bound_ns + bound_ns / 4))
        else
            echo "player $1: killed after ${delay} s, after the write: the new save is there"
            bound_ns=$((delay_ns > write_ns / 10 ? delay_ns : write_ns / 10))
        fi
        left=$((left - 1))
    done

    # The last kill's save, and then a clean save.
    continue_game
    start_saving
    finish_clicks
    await "finally save"
    kill -TERM "$game"
    expect_clean_end
    [ "$(ls "$home/airline")" = "save.sav" ] || { ls "$home/airline" >&2; exit 1; }
}

# The first save: a new game, with the first lesson skipped.
save_new_game
first_save="$home/first.sav"
cp "$(save_file)" "$first_save"

pids=
player=1
while [ $player -le "$players" ]; do
    share=$(((kills + players - player) / players))
    (home=$(mktemp -d) && play $player $share) >"$home/player-$player" 2>&1 &
    pids="$pids $!"
    player=$((player + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
cat "$home"/player-* | grep -v "^[0-9:.]* [A-Z] " || true
if [ $failed -ne 0 ]; then
    cat "$home"/player-*
    exit 1
fi
echo "$(cat "$home"/player-* | grep -c "while writing") of $kills kills fell while the file was written."
