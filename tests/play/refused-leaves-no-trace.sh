#!/usr/bin/env bash
# refused-leaves-no-trace.sh AUTOPLAY PLAYED_SAVE FOLDER SAID ARGUMENTS...: the test player, given ARGUMENTS, is
# refused with one line that says SAID, and touches its save folder not at all: a missing one is not made, and
# a played one keeps every file as it was, with none added.
set -u
autoplay=$1
played=$2
folder=$3
said=$4
shift 4

fail() {
    echo "$*"
    exit 1
}

every_file() {
    (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# Runs the refused command on the save folder $1, which it must leave as it finds it.
refuse_on() {
    local saves=$1 before
    shift
    before=$(every_file "$saves" 2>/dev/null)
    "$autoplay" --save-dir "$saves" "$@" >"$folder/out" 2>"$folder/err" && fail "Refused arguments were taken: $*"
    # The command line's parser adds its usual hint.
    grep -v "^Run with --help for more information.$" "$folder/err" >"$folder/said"
    (($(wc -l <"$folder/said") == 1)) && grep -qE -- "$said" "$folder/said" ||
        fail "The refusal is not one line that says \"$said\": $(cat "$folder/said")"
    [[ $(every_file "$saves" 2>/dev/null) == "$before" ]] || fail "The refusal changed $saves: $(ls -A "$saves")"
}

rm -rf "$folder"
mkdir -p "$folder"
refuse_on "$folder/missing" "$@"
[[ -e $folder/missing ]] && fail "The refusal made the save folder."
cp -R "$played" "$folder/played"
refuse_on "$folder/played" "$@"
exit 0
