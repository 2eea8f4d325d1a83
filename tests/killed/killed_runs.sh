#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of busy_day.play, each time on a fresh profile, and starts it again on
# that profile. The start must find everything that the killed run had stored: its last finished write, or the one it
# was in the middle of. playtest --tell-stores names each write by a hash of the whole profile.
# Usage: killed_runs.sh PLAYTEST KILLS [SEED]
set -euo pipefail
playtest=$1
kills=$2
seed=${3:-1}
RANDOM=$seed
script=$(dirname "$(readlink -f "$0")")/busy_day.play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "wait 0.1" >"$work/look.play"

# A whole run, to learn how long one lasts and that it passes unkilled.
began=$(date +%s%N)
"$playtest" --profile "$work/whole" --tell-stores script "$script" >"$work/whole.log"
span=$((($(date +%s%N) - began) / 1000)) # microseconds
fresh=$(sed -n 's/^loaded //p' "$work/whole.log" | head -1)

after_a_store=0
for ((round = 1; round <= kills; ++round)); do
    rm -rf "$work/profile"
    "$playtest" --seed "$round" --profile "$work/profile" --tell-stores script "$script" >"$work/killed.log" 2>&1 &
    game=$!
    delay=$(((RANDOM * 32768 + RANDOM) % span))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    if ((status != 0 && status != 128 + 9)); then
        echo "round $round of seed $seed: the run failed before it was killed:" >&2
        tail -3 "$work/killed.log" >&2
        exit 1
    fi

    # What the next start may find: the last write that ended, and the one that had begun after it, if any.
    stored=$(awk -v fresh="$fresh" '
        /^loaded / && !done { done = 1; last = $2 }
        /^storing / { pending = $2 }
        /^stored / { last = $2; pending = "" }
        END { print (done ? last : fresh), pending }' "$work/killed.log")
    read -r last pending <<<"$stored"
    [ "$last" = "$fresh" ] || after_a_store=$((after_a_store + 1))

    if ! "$playtest" --profile "$work/profile" --tell-stores script "$work/look.play" >"$work/next.log" 2>&1; then
        echo "round $round of seed $seed: the start after the kill failed:" >&2
        cat "$work/next.log" >&2
        exit 1
    fi
    loaded=$(sed -n 's/^loaded //p' "$work/next.log" | head -1)
    if [ "$loaded" != "$last" ] && [ "$loaded" != "$pending" ]; then
        echo "round $round of seed $seed: the start found profile $loaded, but the killed run had stored $last" \
            "${pending:+(and was storing $pending)}" >&2
        tail -5 "$work/killed.log" >&2
        exit 1
    fi
    if compgen -G "$work/profile/*.unreadable*" >/dev/null; then
        echo "round $round of seed $seed: the start after the kill found the profile unreadable" >&2
        exit 1
    fi
done
echo "$kills kills (seed $seed), $after_a_store of them after the game had stored something; every next start found it all"
((after_a_store > 0)) || { echo "no kill fell after a store: the check saw nothing" >&2; exit 1; }
