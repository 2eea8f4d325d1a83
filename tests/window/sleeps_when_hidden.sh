#!/usr/bin/env bash
# Starts the real game in a virtual display, then takes its window out of sight as a window manager does when it is
# minimised. Out of sight, the game must draw nothing and sleep: a few seconds may cost it only a sliver of processor
# time. Prints what the game takes in sight and out of it.
# Usage: sleeps_when_hidden.sh OMBRELIA_PROGRAM
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"

open_display

"$game" --profile "$work/profile" --size 540x960 2>"$work/game.log" &
game_pid=$!
await_window

# Milliseconds of processor time that the game takes in three seconds.
ticks=$(getconf CLK_TCK)
spent() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    sleep 3
    after=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    echo $(((after - before) * 1000 / ticks))
}

sleep 5  # past the logo and into the first level
shown=$(spent)
# Bare Xvfb has no window manager to honour a minimise, so the window is unmapped, which is what one does then.
xdotool windowunmap "$window"
sleep 0.5
hidden=$(spent)
xdotool windowmap "$window"
sleep 1
again=$(spent)
echo "in 3 s the game took ${shown} ms of processor time in sight, ${hidden} ms hidden, ${again} ms in sight again"

quit_game
if [ "$hidden" -gt 300 ]; then
    echo "out of sight, the game kept working" >&2
    exit 1
fi
if [ "$again" -le "$hidden" ]; then
    echo "back in sight, the game did not draw again" >&2
    exit 1
fi
