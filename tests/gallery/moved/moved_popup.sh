#!/usr/bin/env bash
# The gallery must find a popup that leaves the screen. On a copy of the game's data whose popup hangs on the top edge,
# without the rule that would keep it in, it fails and says so; on the game as it is, it finds nothing wrong with that
# popup. Once for a panel (Pause), once for a popup outside the panels (the chest that bursts open).
set -euo pipefail
playtest=$1
data=$(dirname "$playtest")/data
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# moved NAME FILE SED SCRIPT FAULT: FILE is a data file, SED what moves the popup in it.
moved() {
    local name=$1 file=$2 edit=$3 script=$4 fault=$5
    local copy=$work/$name
    mkdir -p "$copy"
    # A copy of every file: the built data links some folders to the sources, which must stay as they are.
    cp -rL "$data" "$copy/data"
    [[ $(readlink -f "$copy/data/$file") == "$copy"/* ]]
    sed "$edit" "$data/$file" >"$copy/edited.xml"
    if cmp -s "$copy/edited.xml" "$data/$file"; then
        echo "$name: the edit moved nothing in $file" >&2
        exit 1
    fi
    mv "$copy/edited.xml" "$copy/data/$file"

    if "$playtest" --data "$copy/data" gallery "$here/$script" --sizes 540x960 --out "$copy/moved" >"$copy/moved.txt"; then
        cat "$copy/moved.txt"
        echo "$name: the gallery passed a popup that leaves the screen" >&2
        exit 1
    fi
    grep -F "$fault" "$copy/moved.txt"

    "$playtest" gallery "$here/$script" --sizes 540x960 --out "$copy/as_it_is" >"$copy/as_it_is.txt" 2>&1 || true
    if grep -F "${fault% leaves*}" "$copy/as_it_is.txt"; then
        echo "$name: the game as it is has that fault too, so the test shows nothing" >&2
        exit 1
    fi
}

# The Pause popup by its middle on the top edge, its room taken away.
moved pause templates/level_screen/popups.xml '/<template name="Pause"/,/<\/template>/{
    s|<Rect size="1320 1280"/>|<Rect anchor="top" size="1320 1280"/><PopupRoom remove="true"/>|
}' pause.play "the popup Pause leaves the screen at the top"

# The chest's plate above the screen, its room let out far beyond the screen's edges.
moved chest scenes/ChestBoxReward.xml '/<object name="Panel" position="0 -150">/,/<PopupRoom\/>/{
    s|position="0 -150"|position="0 1400"|
    s|<PopupRoom/>|<PopupRoom gap="-3000"/>|
}' chest.play "the popup ChestBoxReward leaves the screen at the top"

echo "found each, and only on the moved copies"
