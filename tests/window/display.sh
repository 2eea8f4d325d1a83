# What the tests of the real window share; sourced by them, with `work` set to their scratch folder. On the way out, the
# game, the display and the folder go, whatever happened.
trap 'kill "${game_pid:-}" "${display_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Starts a virtual display of its own and points the game at it, with no sound. Tests run side by side, so a display
# number that another has taken is given up for the next.
open_display() {
    for _ in 1 2 3; do
        local display=":$((100 + RANDOM % 800))"
        Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        display_pid=$!
        for _ in $(seq 100); do
            if DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1; then
                export DISPLAY=$display SDL_AUDIODRIVER=dummy
                return
            fi
            kill -0 "$display_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$display_pid" 2>/dev/null || true
    done
    echo "no virtual display could be started:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

# How long the game may take to show its window or store what it is asked to: a machine busy with the other tests may
# take more than half a minute, and each test has two.
wait_seconds=90

# Sets `window` once the game started as `game_pid` shows its window; fails with the game's log otherwise.
await_window() {
    window=""
    local deadline=$((SECONDS + wait_seconds))
    while ((SECONDS < deadline)); do
        window=$(xdotool search --name '^Ombrelia$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the game's window did not open" >&2; cat "$work/game.log" >&2; exit 1; }
}

# Waits until COMMAND... succeeds, for as long as the game may take.
await() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Asks the game to quit, as the desktop does, and fails unless it ends cleanly and logged nothing.
quit_game() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$work/game.log" ]; then
        echo "the game did not end cleanly (status $status):" >&2
        cat "$work/game.log" >&2
        exit 1
    fi
}
