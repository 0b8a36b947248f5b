#!/bin/sh
# Saves the real program's game into a folder that is full, and then read-only: each time the save fails
# and says why, the old save stays as it was, and the game plays on and saves once there is room again.
# It needs to mount a small file system, and exits with 77 (skipped) where that is not allowed.
# Usage: xvfb-run -a -s "-screen 0 1280x720x24" refused-save.sh PROGRAM
. "$(dirname "$0")/window.sh"

# Besides the save, the small disk holds this much, which no new save fits in.
room_kb=256
folder="$home/airline"
save_file="$folder/save.sav"

saves() {
    grep -c "finally save" "$home/log" || true
}

# Presses "Save", waits for its end, and leaves the message that it shows open.
save_game() {
    before=$(saves)
    click $save
    while [ "$(saves)" = "$before" ]; do
        kill -0 "$game"
        sleep 0.1
    done
    sleep 1
}

refusals() {
    grep -c "Exception: Cannot write $save_file" "$home/log" || true
}

# The save must fail and say so; the old one stays; the game still runs.
expect_refused() {
    [ "$(refusals)" = "$1" ] || { echo "The save was not refused as \"$2\"." >&2; exit 1; }
    logged "$2" || { echo "The log does not say \"$2\"." >&2; exit 1; }
    cmp -s "$save_file" "$home/old.sav" || { echo "The refused save changed the old one." >&2; exit 1; }
    if ls "$folder" | grep -q '\.tmp$'; then exit 1; fi
    kill -0 "$game"
    # The message's only button has the focus.
    xdotool key Return
    sleep 1
}

save_new_game
cp "$save_file" "$home/old.sav"

size=$(($(stat -c %s "$home/old.sav") / 1024 + room_kb))
if ! mount -t tmpfs -o "size=${size}k" tmpfs "$folder" 2>/dev/null; then
    echo "Skipped: this user may not mount a small file system in the place of the save folder."
    exit 77
fi
trap 'cat "$home/log"; [ -z "$game" ] || kill "$game"; umount -l "$folder"; rm -rf "$home"' EXIT
cp "$home/old.sav" "$save_file"
dd if=/dev/zero of="$folder/filler" bs=64k 2>/dev/null || true

start
repeat_until "finish load my airplane" click $continue_game
await "FINISH"
sleep 1.5
click $pause
save_game
expect_refused 1 "No space left on device"

rm "$folder/filler"
mount -o remount,ro "$folder"
save_game
expect_refused 2 "Read-only file system"

mount -o "remount,rw,size=$((2 * size))k" "$folder"
save_game
[ "$(refusals)" = 2 ] && [ "$(grep -c Exception "$home/log")" = 2 ] || exit 1
kill -TERM "$game"
wait "$game"
game=
