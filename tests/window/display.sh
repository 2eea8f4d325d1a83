# Shared by the window tests, which source it: a virtual display, the game's window in it, and a clean ending.
# Each expects `work` to be the test's scratch folder, and leaves its findings in the variables it names.
display_pid=""

# Starts Xvfb on a free-looking display and waits until it answers; sets DISPLAY and `display_pid`.
start_display() {
    local display=":$((100 + RANDOM % 800))"
    Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    display_pid=$!
    export DISPLAY=$display SDL_AUDIODRIVER=dummy
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# Waits up to ten seconds for the game's window; sets `window`, or fails with the game's log.
wait_for_window() {
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Ombrelia$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the game's window did not open" >&2; cat "$work/game.log" >&2; exit 1; }
}

# Asks the game with that process number to quit, as a window manager would; fails unless it ends at once with
# success and has written nothing to its log.
end_game() {
    kill -TERM "$1"
    local status=0
    wait "$1" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$work/game.log" ]; then
        echo "the game did not end cleanly (status $status):" >&2
        cat "$work/game.log" >&2
        exit 1
    fi
}
