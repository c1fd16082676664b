#!/usr/bin/env bash
# options.sh TOLVENMARK: each wrong command line is refused with what is wrong, the usage and exit code 2, before a
# window opens or a folder is made; help and the version succeed. A data folder that the disk does not let the game
# use, named on the command line or by XDG_DATA_HOME, is refused with exit code 1 and named, before a window opens.
set -euo pipefail
program=$(realpath "$1")
folder=$(mktemp -d) links=$(mktemp -d)
trap 'rm -rf "$folder" "$links"' EXIT
ln -s loop-b "$links/loop-a"
ln -s loop-a "$links/loop-b"
ln -s missing "$links/dangling"
cd "$folder"
long_name=$(printf 'n%.0s' {1..300})
long_path=$(printf 'folder/%.0s' {1..80})

failures=0
# exit code | the first line of the message | the arguments, one a line
while IFS='|' read -r code message arguments; do
  mapfile -t words < <(tr ';' '\n' <<<"$arguments")
  status=0
  environment=()
  [[ ${words[0]} == XDG_DATA_HOME=* ]] && environment=("${words[0]}") && words=("${words[@]:1}")
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "${environment[@]}" "$program" "${words[@]}" 2>&1) || status=$?
  first=$(head -n 1 <<<"$output")
  if [[ $status != "$code" || $first != "$message" ]] || { ((code == 2)) && [[ $output != *"Usage: "* ]]; }; then
    printf 'with %s: exit %s, and\n%s\n\n' "${words[*]}" "$status" "$output"
    failures=$((failures + 1))
  fi
done <<TABLE
2|--data-dir: the folder's name is empty|--data-dir;
2|--data-dir: 1 required DIR missing|--data-dir=
2|--data-dir: 1 required DIR missing|--data-dir
2|--data-dir: At Most 1 required but received 2|--data-dir;one;--data-dir;two
2|The following argument was not expected: --bogus|--bogus
2|The following argument was not expected: saves|saves
2|Could not convert: --fullscreen = maybe|--fullscreen=maybe
1|Cannot keep saved games in $long_name/saves: a name in its path is longer than the system allows (300 characters, of at most 255).|--data-dir;$long_name/saves
1|Cannot keep saved games in $long_path: its path is longer than the system allows ($((${#folder} + 561)) characters, of at most 496).|--data-dir;$long_path
1|Cannot keep saved games in $links/loop-a/saves: Too many levels of symbolic links.|--data-dir;$links/loop-a/saves
1|Cannot keep saved games in $links/loop-a/tolvenmark: Too many levels of symbolic links.|XDG_DATA_HOME=$links/loop-a
1|Cannot keep saved games in $links/dangling: it is a link to a folder that is missing.|--data-dir;$links/dangling
1|Cannot keep saved games in $links/dangling/tolvenmark: $links/dangling is a link to a folder that is missing.|XDG_DATA_HOME=$links/dangling
0|Tolvenmark, a hero tower-defense game|--help
0|Tolvenmark 1.0.0|--version
TABLE

if [[ -n $(ls -A) ]]; then
  echo "the wrong command lines made: $(ls -A)"
  failures=$((failures + 1))
fi
((failures == 0))
