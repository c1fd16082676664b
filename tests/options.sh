#!/usr/bin/env bash
# options.sh TOLVENMARK: each wrong command line is refused with what is wrong, the usage and exit code 2, before a
# window opens or a folder is made; help and the version succeed.
set -euo pipefail
program=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
long_name=$(printf 'n%.0s' {1..300})
long_path=$(printf 'folder/%.0s' {1..80})

failures=0
# exit code | the first line of the message | the arguments, one a line
while IFS='|' read -r code message arguments; do
  mapfile -t words < <(tr ';' '\n' <<<"$arguments")
  status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${words[@]}" 2>&1) || status=$?
  first=$(head -n 1 <<<"$output")
  if [[ $status != "$code" || $first != "$message" ]] || { ((code == 2)) && [[ $output != *"Usage: "* ]]; }; then
    printf 'with %s: exit %s, and\n%s\n\n' "${words[*]}" "$status" "$output"
    failures=$((failures + 1))
  fi
done <<TABLE
2|--data-dir: the folder's name is empty|--data-dir;
2|--data-dir: 1 required DIR missing|--data-dir=
2|--data-dir: 1 required DIR missing|--data-dir
2|--data-dir: a name in its path is longer than the system allows (300 characters, of at most 255)|--data-dir;$long_name/saves
2|--data-dir: its path is longer than the system allows ($((${#folder} + 561)) characters, of at most 496)|--data-dir;$long_path
2|--data-dir: At Most 1 required but received 2|--data-dir;one;--data-dir;two
2|The following argument was not expected: --bogus|--bogus
2|The following argument was not expected: saves|saves
2|Could not convert: --fullscreen = maybe|--fullscreen=maybe
0|Tolvenmark, a hero tower-defense game|--help
0|Tolvenmark 1.0.0|--version
TABLE

if [[ -n $(ls -A) ]]; then
  echo "the wrong command lines made: $(ls -A)"
  failures=$((failures + 1))
fi
((failures == 0))
