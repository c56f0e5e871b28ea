#!/usr/bin/env bash
# drag-follows-the-display.sh GAME SAVE_FOLDER PLAYED_SAVE DPI: on an X display of DPI pixels to the inch, opens
# the game's album over a copy of the save of a game played, and moves the mouse with its button down on two of
# its endings: a move just past 7/160 inch of that display, on the first, drags and opens nothing; one just
# short of it, on the second, opens that one. It fails too if the debug log does not say that the screen has
# DPI pixels to the inch.
set -euo pipefail
game=$1
saves=$2
played=$3
dpi=$4
log=$saves.log
patience=60

# In window pixels, from the top left: the window is 640 by 960, one pixel to the game's point.
album=(320 736)
first_ending=(128 246)
second_ending=(320 246)
opened='^>>>>>>>[0-9]+$' # The album logs the id of the ending that it opens.

fail() {
    cat "$log"
    echo "$1"
    exit 1
}

# wait_for PATTERN [WHY]: waits until a line of the log matches, or fails, saying WHY if it is given.
wait_for() {
    local started=$SECONDS
    until grep -qE "$1" "$log"; do
        kill -0 "$window" 2>/dev/null || fail "The window ended while it waited for \"$1\"."
        ((SECONDS - started < patience)) || fail "${2:-No \"$1\" in $patience s.}"
        sleep 0.2
    done
}

# press_and_move X Y PIXELS: moves the mouse with its button down from X Y, PIXELS down the list, and lifts it.
press_and_move() {
    xdotool mousemove --window "$id" "$1" "$2" mousedown 1 sleep 0.2 \
        mousemove --window "$id" "$1" $(($2 + $3)) sleep 0.2 mouseup 1
}

rm -rf "$saves"
cp -r "$played" "$saves"
: >"$log"
"$game" --save-dir "$saves" --size 640x960 --verbose >"$log" 2>&1 &
window=$!
trap 'kill -TERM "$window" 2>/dev/null || true' EXIT

wait_for "the window shows its first frame"
told=$(sed -n 's/^the screen has \([0-9.]*\) pixels to the inch$/\1/p' "$log" | head -1)
awk -v told="$told" -v dpi="$dpi" 'BEGIN { exit !(told != "" && told - dpi < 1 && dpi - told < 1) }' ||
    fail "The game takes the screen to have ${told:-no} pixels to the inch, not $dpi."

# The drag distance in pixels, and whole moves just short of it and just past it.
read -r short past < <(awk -v dpi="$dpi" 'BEGIN {
    d = 7 / 160 * dpi; short = int(d - 0.5); past = int(d + 0.5) + 1; print short, past }')

wait_for "try to c2d_hideAd" # The title is on.
id=$(xdotool search --sync --name "^Five Springs$" | head -1)
sleep 1
xdotool mousemove --window "$id" "${album[@]}" click 1
wait_for "fileName = ios_en/csv/end_boy.csv" # The album has read what its endings ask.
sleep 1

press_and_move "${first_ending[@]}" "$past"
press_and_move "${second_ending[@]}" "$short"
# The window takes the moves in order, so whatever the first opened is logged before the second's.
wait_for "$opened" "At $dpi dpi, a move of $short pixels, short of 7/160 inch, opened nothing."
[[ $(grep -E "$opened" "$log") == ">>>>>>>702" ]] ||
    fail "At $dpi dpi, a move of $past pixels, past 7/160 inch, opened the first ending."
echo "At $dpi dpi, a move of $past pixels dragged and one of $short pressed."
