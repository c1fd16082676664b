#!/bin/sh
# same-trace.sh PLAYTEST: the bot plays a level twice with one seed, and both runs must raise the same events.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for run in first second; do
  printf 'start-level Main 1\nautoplay\n' | "$1" --seed 7 --trace "$folder/$run" -
done
grep -q WaveEndedEvent "$folder/first"
cmp "$folder/first" "$folder/second"
