#!/usr/bin/env bash
# one-game-per-folder.sh GAME AUTOPLAY FOLDER: a window holds the save folder; a second window and the test player
# on it are refused at once with a line that names it, and leave every file there as it was. Once the first
# window is killed outright, a new one starts on the folder.
set -u
game=$1
autoplay=$2
saves=$3
# Only against a hang: the wait ends at the first frame, and a refused program ends before it opens anything.
patience=300
refusal_patience=60
first_frame="the window shows its first frame"

fail() {
    echo "$*"
    exit 1
}

# Whatever ends the test, no window outlives it.
window=
trap '[[ -n $window ]] && kill -KILL "$window" 2>/dev/null' EXIT

# Opens a window on the folder in the background, into $window, and waits for its first frame.
open_window() {
    : >"$1"
    "$game" --save-dir "$saves" --size 640x960 --verbose >"$1" 2>&1 &
    window=$!
    local started=$SECONDS
    until grep -q "$first_frame" "$1"; do
        kill -0 "$window" 2>/dev/null || { cat "$1"; fail "The window ended before it showed a frame."; }
        ((SECONDS - started < patience)) || { kill -KILL "$window"; fail "The window showed no frame."; }
        sleep 0.2
    done
}

every_file() {
    (cd "$saves" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# Runs a program that must be refused, with the folder as it was before.
expect_refused() {
    local before said status
    before=$(every_file)
    said=$(timeout "$refusal_patience" "$@" 2>&1)
    status=$?
    echo "$said"
    ((status != 0 && status != 124)) || fail "$1 ended with $status on a folder in use."
    grep -qF "the save folder \"$saves\" is in use" <<<"$said" || fail "$1 did not say that the folder is in use."
    [[ $(every_file) == "$before" ]] || fail "$1 changed the folder."
}

rm -rf "$saves"
open_window "$saves.first.log"
first=$window
# Stopped, the first window writes nothing while the others try.
kill -STOP "$first"
expect_refused "$game" --save-dir "$saves" --size 640x960
expect_refused "$autoplay" --save-dir "$saves" play --months 1
kill -KILL "$first"
wait "$first"
window=

open_window "$saves.second.log"
kill -TERM "$window"
wait "$window" || fail "The window after the killed one ended with $?."
window=
echo "One window at a time had the folder."
