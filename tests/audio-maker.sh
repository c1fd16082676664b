#!/usr/bin/env bash
# Each row spoils one line of a recipe, as an author would, and tools/make-audio.sh must refuse it by file and line
# rather than make a clip that plays otherwise than written.
#   tests/audio-maker.sh
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
work=$(mktemp -d) failures=0
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

# The recipe, the line to replace in it, its replacement, and how the fault's line begins.
rows=(
  building-build '^loop 0.9' 'loop -0.9'
  "building-build.recipe:3: the loop's length '-0.9' must be a number from 0.05 to 4"
  buy-coins '^hit 0.05 -4 0.14 sine 3136' 'hit 50000 -4 0.14 sine 3136'
  "buy-coins.recipe:5: the start '50000' must be a number from 0 to 4"
  building-build '^hit 0.61 -1 0.11 sine 500/380' 'hit 1.2 -1 0.11 sine 500/380'
  'building-build.recipe:10: the layer starts at 1.2 s, not before the end of the loop, 0.9 s (line 3)'
  buy-coins '^level -19' 'level 19'
  "buy-coins.recipe:2: level '19' must be a number from -60 to 0"
  buy-coins '^hit 0.05 -4 0.14 sine 3136' 'hit 0.05 -4 sine 3136'
  "buy-coins.recipe:5: the length 'sine' must be a number from 0.005 to 4"
)
for ((i = 0; i < ${#rows[@]}; i += 4)); do
  name=${rows[i]} recipe=$work/${rows[i]}.recipe
  sed "s|${rows[i + 1]}|${rows[i + 2]}|" "content/audio/effects/$name.recipe" >"$recipe"
  if cmp -s "$recipe" "content/audio/effects/$name.recipe"; then
    echo "FAIL: ${rows[i + 1]} is not in $name.recipe"
    failures=$((failures + 1))
    continue
  fi
  if out=$(tools/make-audio.sh "$recipe" "$work/clip.wav" 2>&1); then
    echo "FAIL: ${rows[i + 2]} in $name.recipe was made into a clip"
    failures=$((failures + 1))
  elif ! grep -qF -- "$work/${rows[i + 3]}" <<<"$out"; then
    printf 'FAIL: %s in %s.recipe\n  wanted: %s\n  got: %s\n' "${rows[i + 2]}" "$name" "${rows[i + 3]}" "$out"
    failures=$((failures + 1))
  fi
done
((failures == 0))
