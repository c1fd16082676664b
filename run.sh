#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/packages.sh"
cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build" --target tolvenmark
exec "$root/build/tolvenmark" "$@"
