#!/bin/sh
# Plays the real program with the mouse: a new game, an airplane, a route, its first income, a save, and after
# quitting, the same game continued. Usage: xvfb-run -a -s "-screen 0 1280x720x24" first-flight.sh PROGRAM
. "$(dirname "$0")/window.sh"

drag() {
    xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3 mousemove "$3" "$4" sleep 0.6 mouseup 1 sleep 0.5
}

market="58 305" third_offer="690 260" buy="1185 662"
my_airplanes="58 180" first_airplane="240 260" draw_route="1150 672" riga="794 190" vilnius="810 209"
resume="640 286" close_message="640 386"

# The airplane's flights, as the save file has them.
flights() {
    grep -ao '"allFly":[1-9][0-9]*,"allFlyProfit":[0-9-]*,"allFlySpend":[0-9-]*,"allFlyRevenue":[1-9]' "$home/airline/save.sav" |
        sed 's/"allFly":\([0-9]*\).*/\1/' | grep . || echo 0
}

save_game() {
    saves=$(grep -c "finally save" "$home/log" || true)
    click $pause
    while [ "$(grep -c "finally save" "$home/log")" = "$saves" ]; do click $save; done
    sleep 0.5
    click $close_message $resume
}

start
repeat_until "set init money" click $new_game $start_it
await "FINISH"
sleep 1.5
click $skip_lesson $market $skip_lesson $third_offer $buy
await "buy_airplane"
click $my_airplanes $first_airplane $draw_route
repeat_until "Connect!" drag $riga $vilnius
await "generate_road"

flown=0
while [ "$flown" -eq 0 ]; do
    sleep 3
    save_game
    flown=$(flights)
done
kill -TERM "$game"
expect_clean_end

start
repeat_until "finish load my airplane" click $continue_game
await "FINISH"
sleep 1.5
until [ "$(flights)" -gt "$flown" ]; do save_game; done
if logged "set init money"; then exit 1; fi
kill -TERM "$game"
expect_clean_end
