#!/usr/bin/env bash
# Installs the game into an empty prefix and starts it from there in a virtual display: it must find its data,
# open its window, store a fresh profile and end cleanly when asked to quit. The desktop entry and icon come along.
# Usage: installed.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
for file in share/applications/ombrelia.desktop share/icons/hicolor/scalable/apps/ombrelia.svg; do
    [ -s "$work/prefix/$file" ] || { echo "the install lacks $file" >&2; exit 1; }
done
grep -qx 'Exec=ombrelia' "$work/prefix/share/applications/ombrelia.desktop"

open_display

# Started from somewhere else, so that nothing but the prefix can lead it to its data.
(cd "$work" && exec "$work/prefix/bin/ombrelia" --profile "$work/profile" --size 540x960) 2>"$work/game.log" &
game_pid=$!

await_window

stored() { sqlite3 "$work/profile/preferences.db" "select count(*) from prefs where key = 'install_date'" 2>/dev/null; }
stored_once() { [ "$(stored)" = 1 ]; }
await stored_once || { echo "the installed game stored no profile" >&2; cat "$work/game.log" >&2; exit 1; }

quit_game
echo "installed, started from its prefix and closed cleanly"
