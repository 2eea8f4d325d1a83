#!/usr/bin/env bash
# Starts the real game in a virtual display, lets a new player's first level come up, swaps two gems with the mouse and
# asks the game to quit. The saved level must then have one move fewer, and the game must have ended cleanly.
# Usage: swap_by_mouse.sh OMBRELIA_PROGRAM
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"

open_display

# The game's own data, but for the fennec's lesson on level 1, which would take the first swaps and keep the level unsaved.
cp -rs "$(cd "$(dirname "$game")/data" && pwd -P)/." "$work/data"
rm "$work/data/levels/level_1.xml"
sed '/<extensions>/,/<\/extensions>/c\  <extensions/>' "$(dirname "$game")/data/levels/level_1.xml" >"$work/data/levels/level_1.xml"

"$game" --profile "$work/profile" --data "$work/data" --size 540x960 2>"$work/game.log" &
game_pid=$!

await_window

# The logo, the loading and the way into level 1: the level is stored once it takes a move, and the gate opens.
saved_moves() {
    sqlite3 "$work/profile/preferences.db" "select value from prefs where key = 'lastSession'" 2>/dev/null |
        grep -o 'moves_count="[0-9]*"' | head -1
}
has_moves() { [ -n "$(saved_moves)" ]; }
await has_moves || true
# The goals of the level show first, and go by themselves; on a busy machine they take longer, and a swap made while
# they still show is ignored, so the player tries again a few times.
sleep 4
for _ in 1 2 3 4 5; do
    # Cells (4, 4) and (4, 3) of the first level, as a player sees them in a window of 540 x 960.
    xdotool mousemove --window "$window" 337 456 mousedown 1
    for y in 470 485 500 515 525; do xdotool mousemove --window "$window" 337 "$y"; sleep 0.03; done
    xdotool mouseup 1
    for _ in $(seq 50); do [ "$(saved_moves)" = 'moves_count="14"' ] && break 2; sleep 0.1; done
done
sleep 1

quit_game

moves=$(saved_moves)
if [ "$moves" != 'moves_count="14"' ]; then
    echo "no swap was made: the saved level shows ${moves:-no moves}" >&2
    exit 1
fi
echo "swapped by mouse, and closed cleanly"
