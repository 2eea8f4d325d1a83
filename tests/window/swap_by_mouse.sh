#!/usr/bin/env bash
# Starts the real game in a virtual display, lets a new player's first level come up, swaps two gems with the mouse and
# asks the game to quit. The saved level must then have one move fewer, and the game must have ended cleanly.
# Usage: swap_by_mouse.sh OMBRELIA_PROGRAM
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill "$display_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
display_pid=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --profile "$work/profile" --size 540x960 2>"$work/game.log" &
game_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Ombrelia$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not open" >&2; cat "$work/game.log" >&2; exit 1; }

# The logo, the loading and the way into level 1: the level is stored once it takes a move, and the gate opens.
saved_moves() {
    sqlite3 "$work/profile/preferences.db" "select value from prefs where key = 'lastSession'" 2>/dev/null |
        grep -o 'moves_count="[0-9]*"' | head -1
}
for _ in $(seq 300); do [ -n "$(saved_moves)" ] && break; sleep 0.1; done
sleep 2

# Cells (4, 4) and (4, 3) of the first level, as a player sees them in a window of 540 x 960.
xdotool mousemove --window "$window" 339 410 mousedown 1
for y in 425 440 455 470 480; do xdotool mousemove --window "$window" 339 "$y"; sleep 0.03; done
xdotool mouseup 1
sleep 3

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/game.log" ]; then
    echo "the game did not end cleanly (status $status):" >&2
    cat "$work/game.log" >&2
    exit 1
fi

moves=$(saved_moves)
if [ "$moves" != 'moves_count="14"' ]; then
    echo "no swap was made: the saved level shows ${moves:-no moves}" >&2
    exit 1
fi
echo "swapped by mouse, and closed cleanly"
