#!/usr/bin/env bash
# stuck-picture.sh AUTOPLAY FOLDER: a script that gets stuck fails, with a picture of the screen where --shots
# says, and with none at all without it; never in the save folder.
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
exit 0
