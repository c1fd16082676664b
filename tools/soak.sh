#!/usr/bin/env bash
# Tries to break the game, for longer than the tests can. It prints what failed, and nothing when all is well.
#   tools/soak.sh monkey [SEEDS [SECONDS]]   random taps from a new, a mid-game and a late save
#   tools/soak.sh saves [KEY_PATTERN]        each saved record spoilt in five ways: the game must boot and play a level
#   tools/soak.sh kills [COUNT]              kills at random moments: every restart must boot
# PLAYTEST=build/sanitize/playtest runs them under the sanitizers; PATIENCE is the seconds after which one has hung.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
export playtest=${PLAYTEST:-build/playtest} work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_save() { # NAME LEVELS
  printf 'skip-first-session\ncampaign %s 9 on\n' "$2" | "$playtest" --data-dir "$work/$1" - >/dev/null
}

play() { # SAVE SEED SCRIPT, on a copy of the save
  local copy output
  copy=$(mktemp -d -p "$work")
  cp -rT "$work/$1" "$copy"
  output=$(printf "$3\n" | timeout "${PATIENCE:-1800}" "$playtest" --data-dir "$copy" --seed "$2" --date 2026-01-06T12:00:00Z - 2>&1) && return
  printf '%s save, seed %s: %s\n%s\n' "$1" "$2" "$3" "$(tail -n 12 <<<"$output")"
  return 1
}
export -f play

in_parallel() { tr '\t' '\n' | xargs -d '\n' -n 3 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' _; }

case ${1-} in
  monkey)
    mkdir "$work/new"
    make_save mid 4
    make_save late 19
    for seed in $(seq "${2:-20}"); do
      printf "%s\t$seed\tmonkey ${3:-1800}\n" new mid late
    done | in_parallel
    ;;
  saves)
    make_save mid 4
    echo store | "$playtest" --data-dir "$work/mid" - | sed 's/ = .*//' | grep -E "${2-}" | while read -r key; do
      for how in empty half garbage huge negative; do
        printf 'mid\t1\t%s\n' "allow-errors\nwait 4\ndamage-record \"$key\" $how\nkill\nallow-errors\nwait 20\nstart-level Main 0\nslay-until \"Won Window\"\nexit-level"
      done
    done | in_parallel
    ;;
  kills)
    make_save mid 4
    script=
    for _ in $(seq "${2:-200}"); do script+="monkey $((5 + RANDOM % 40)).$((RANDOM % 100))\nkill $((RANDOM % 90))m\n"; done
    play mid 1 "${script}wait 6"
    ;;
  *)
    sed -n '2,6s/^# //p' "$0" >&2
    exit 2
    ;;
esac
