#!/usr/bin/env bash
# Fails if includes between the folders go round in a circle, or SDL is used outside its own folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Prints "INCLUDED INCLUDER" for each pair of folders.
includes_between_folders() {
    grep -rE '^#include "[a-z]+/' Classes engine desktop jni |
        sed -E 's|^(Classes/)?([a-z]+)/[^"]*"([a-z]+)/.*|\3 \2|' | sort -u
}

echo "Each folder includes only those before it:" $(includes_between_folders | tsort)
includes_between_folders | tsort >/dev/null

if grep -rlE '^#include <SDL' Classes engine desktop jni tools | grep -v '^engine/sdl/'; then
    echo "These files include SDL outside engine/sdl." >&2
    exit 1
fi
