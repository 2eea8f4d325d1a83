#!/usr/bin/env bash
# The gallery must find a popup that leaves the screen: on a copy of the game's data whose Pause popup hangs on the
# top edge by its middle, without the rule that would keep it in, it fails and says so; on the game as it is, it finds
# nothing wrong with that popup.
set -euo pipefail
playtest=$1
data=$(dirname "$playtest")/data
here=$(dirname "$(readlink -f "$0")")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

# A copy of every file: the built data links some folders to the sources, which must stay as they are.
cp -rL "$data" "$copy/data"
popups=$copy/data/templates/level_screen/popups.xml
[[ $(readlink -f "$popups") == "$copy"/* ]]
sed '/<template name="Pause"/,/<\/template>/{
    s|<Rect size="1320 1280"/>|<Rect anchor="top" size="1320 1280"/><PopupRoom remove="true"/>|
}' "$data/templates/level_screen/popups.xml" >"$copy/popups.xml"
mv "$copy/popups.xml" "$popups"
grep -q '<Rect anchor="top" size="1320 1280"/><PopupRoom remove="true"/>' "$popups"

fault="the popup Pause leaves the screen at the top"
if "$playtest" --data "$copy/data" gallery "$here/pause.play" --sizes 540x960 --out "$copy/moved" >"$copy/moved.txt"; then
    cat "$copy/moved.txt"
    echo "the gallery passed a popup that leaves the screen" >&2
    exit 1
fi
grep -F "$fault" "$copy/moved.txt"

"$playtest" gallery "$here/pause.play" --sizes 540x960 --out "$copy/as_it_is" >"$copy/as_it_is.txt" 2>&1 || true
if grep -F "the popup Pause" "$copy/as_it_is.txt"; then
    echo "the game as it is has that fault too, so the test shows nothing" >&2
    exit 1
fi
echo "found it, and only on the moved copy"
