#!/usr/bin/env bash
# Measures the campaign's balance with the bot and prints the tables of docs/balance.md.
#   tools/balance.sh [SEEDS]   by default 1 2 3
# JOBS games run at once (3 by default); PLAYTEST=... picks another build. One seed takes some minutes.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
export playtest=${PLAYTEST:-build/playtest} work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seeds=(${1:-1 2 3})
main_levels=24 event_levels=7

run() { # NAME SEED SCRIPT: the game's output goes to NAME, and "failed" is added when it fails
  if [[ $3 == *.play ]]; then
    "$playtest" --seed "$2" "$3" >"$work/$1" 2>&1 || echo failed >>"$work/$1"
  else
    printf "$3\n" | "$playtest" --seed "$2" - >"$work/$1" 2>&1 || echo failed >>"$work/$1"
  fi
}
export -f run

{
  for seed in "${seeds[@]}"; do
    printf 'on-%s\t%s\ttests/scenarios/campaign-long.play\n' "$seed" "$seed"
    printf 'off-%s\t%s\tskip-first-session\\ncampaign %s 3 off\n' "$seed" "$seed" "$main_levels"
    for ((level = 0; level < main_levels; ++level)); do
      printf 'idle-Main-%s-%s\t%s\tstart-level Main %s\\nidle\n' "$level" "$seed" "$seed" "$level"
    done
    for ((level = 0; level < event_levels; ++level)); do
      printf 'idle-Events-%s-%s\t%s\tstart-level Events %s\\nidle\n' "$level" "$seed" "$seed" "$level"
      printf 'bot-Events-%s-%s\t%s\tstart-level Events %s\\nautoplay win\n' "$level" "$seed" "$seed" "$level"
    done
  done
} | tr '\t' '\n' | xargs -d '\n' -n 3 -P "${JOBS:-3}" bash -c 'run "$@"' _

tries() { # FILE LEVEL: how many tries the bot needed, or how often it lost
  local line
  line=$(grep -E "^level $2: |level $2 was lost" "$1" || true)
  if [[ $line =~ ^level\ [0-9]+:\ ([0-9]+) ]]; then echo "${BASH_REMATCH[1]}"
  elif [[ $line =~ lost\ ([0-9]+)\ times ]]; then echo "lost ${BASH_REMATCH[1]}"
  else echo "-"; fi
}

table() { # TITLE PREFIX
  printf '\n%s\n\n| level |' "$1"
  for seed in "${seeds[@]}"; do printf ' seed %s |' "$seed"; done
  printf '\n|---|'
  for _ in "${seeds[@]}"; do printf -- '---|'; done
  for ((level = 1; level <= main_levels; ++level)); do
    printf '\n| %s |' "$level"
    for seed in "${seeds[@]}"; do printf ' %s |' "$(tries "$work/$2-$seed" "$level")"; done
  done
  echo
}

table "Tries with upgrades" on
table "Tries without upgrades" off

echo
problems=0
for kind in idle bot; do
  for mode in Main Events; do
    for seed in "${seeds[@]}"; do
      for file in "$work/$kind-$mode-"*"-$seed"; do
        [[ -e $file ]] || continue
        level=${file#"$work/$kind-$mode-"}
        level=${level%"-$seed"}
        problems=$((problems + 1))
        if grep -q 'won without a move' "$file"; then
          echo "An idle hero wins $mode level $((level + 1)) on seed $seed."
        elif grep -q 'the bot lost' "$file"; then
          echo "The bot loses $mode level $((level + 1)) on seed $seed."
        elif grep -q failed "$file"; then
          echo "$mode level $((level + 1)), seed $seed, $kind: $(grep -m 1 -A 1 'failed:' "$file" | tr -s ' \n' ' ')"
        else
          problems=$((problems - 1))
        fi
      done
    done
  done
done
if ((problems == 0)); then
  echo "On every seed an idle hero loses every Main and Events level, and the bot wins every Events level at once."
fi
