#!/usr/bin/env bash
# stuck-picture.sh AUTOPLAY FOLDER: a script that gets stuck fails, with a picture of the screen where --shots
# says, and with none at all without it; never in the save folder. One that cannot be taken is told.
set -u
autoplay=$1
folder=$2
stuck_script="tap no-such-button.png"

fail() {
    echo "$*"
    exit 1
}

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder" || exit 1
echo "$stuck_script" | "$autoplay" --save-dir saves script - 2>err && fail "A stuck script ended well."
[[ -z $(find . -name '*.png') ]] || fail "Without --shots, a picture was taken: $(find . -name '*.png')"
echo "$stuck_script" | "$autoplay" --save-dir saves --shots shots script - 2>err && fail "A stuck script ended well."
grep -q "(see $folder/shots/stuck.png)" err || fail "The error does not point to the picture: $(cat err)"
[[ -f shots/stuck.png && -z $(find saves -name '*.png') ]] || fail "The picture is not where --shots says."
# Where no picture can be written, the error says so, and the run still ends with its report.
mkdir -p blocked/stuck.png
echo "$stuck_script" | "$autoplay" --save-dir saves --shots blocked script - >out 2>err &&
    fail "A stuck script ended well."
grep -q "no-such-button.png.*(no picture of it: " err || fail "The error does not say that no picture was taken: $(cat err)"
tail -n 1 out | grep -q '"errors": ' || fail "The run ends without its report: $(cat out)"
exit 0
