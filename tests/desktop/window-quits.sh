#!/usr/bin/env bash
# window-quits.sh GAME SAVE_FOLDER: opens the game's window, waits until it shows its first frame, asks it to
# quit as a desktop does, and judges how it ended. It fails if the window never shows a frame.
#
# A sanitized window may end with 1 for one report only: the software GL driver, unloaded at exit, leaves a
# few blocks whose stacks end at the driver's code, one frame past the allocator. That code is gone, so the
# frame names no function, and its address is put down to no library or to whichever now lies there.
set -u
game=$1
saves=$2
log=$saves.log
# Only against a hang: a sanitized start on a busy machine may be slow, and the wait ends at the first frame.
patience=300
first_frame="the window shows its first frame"

only_gl_driver_leaks() {
    grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" || return 1
    # Any frame past the first caller, or a caller with a name, is a leak of something else.
    ! sed -n '/ERROR: LeakSanitizer/,$p' "$log" | grep -E '^ +#[1-9][0-9]* ' | grep -qvE '^ +#1 0x[0-9a-f]+ +\((<unknown module>|[^ ]+)\)$'
}

# Emptied here, before the window starts, so that the wait below cannot match a line of an earlier run.
: >"$log"
"$game" --save-dir "$saves" --size 640x960 --verbose >"$log" 2>&1 &
window=$!
until grep -q "$first_frame" "$log"; do
    if ! kill -0 "$window" 2>/dev/null; then
        wait "$window"
        status=$?
        cat "$log"
        echo "The window ended with $status before it showed a frame."
        exit 1
    fi
    if ((SECONDS > patience)); then
        kill -KILL "$window"
        cat "$log"
        echo "The window showed no frame in $patience s."
        exit 1
    fi
    sleep 0.5
done

kill -TERM "$window"
wait "$window"
status=$?
cat "$log"
if ((status == 0)); then
    echo "The window quit with 0."
elif ((status == 1)) && only_gl_driver_leaks; then
    echo "The window quit with 1, for the software GL driver's leaks alone."
else
    echo "The window quit with $status."
    exit 1
fi
