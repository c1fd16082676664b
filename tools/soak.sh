#!/usr/bin/env bash
# Tries to break the game, for longer than the tests can. It prints what failed, and nothing when all is well.
#   tools/soak.sh monkey [SEEDS [SECONDS]]  random taps from a new, a mid-game and a late save; also fails on a screen
#                                           that can't be left
#   tools/soak.sh kills [COUNT [BOOTS]]     real kills at random moments of play, purchases, fusing and claims, and
#                                           BOOTS (or COUNT) of the boot of a new and a mid-game save: every restart
#                                           boots and finds the save just as the killed run last committed it
#   tools/soak.sh saves [KEY_PATTERN|ends]  each saved record spoilt five ways (ends: the first and the last): the game
#                                           boots and plays a level, and the other records are as they were, but for
#                                           those that the spoilt one rightly changes
#   tools/soak.sh disk                      a full disk and a read-only data folder, each a file system of its own
#   tools/soak.sh aside [COUNT]             COUNT damaged saves with their logs, each boot killed at a random moment:
#                                           each is set aside whole under a new number, and the logs that the player
#                                           leaves of it, deleting its database, never get a healthy save set aside
#   tools/soak.sh levels [COUNT [DIFFERENT]] the bot plays that many levels in one process, going round the first few
#                                           of the campaign, and prints what each leaves: it must not grow
#   tools/soak.sh fixtures                  makes tests/fixtures/saves again, by the bot's play through 4 and 19 levels
# The full forms, which CI runs only briefly:
#   PLAYTEST=build/sanitize/playtest tools/soak.sh monkey 20 1800
#   tools/soak.sh kills 200; tools/soak.sh saves; tools/soak.sh disk; tools/soak.sh aside 100; tools/soak.sh levels 50
# PLAYTEST=build/sanitize/playtest runs them under the sanitizers; PATIENCE is the seconds after which one has hung;
# JOBS is how many games run at once.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
export playtest=${PLAYTEST:-build/playtest} work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixtures=tests/fixtures/saves

make_save() { # NAME: a new save, or one of the fixtures
  mkdir -p "$work/$1"
  if [[ $1 != new ]]; then
    printf 'load-store %s\nkill\n' "$fixtures/$1.store" | "$playtest" --data-dir "$work/$1" - >/dev/null
  fi
}

play_in() { # FOLDER SEED SCRIPT
  local output
  output=$(printf "$3\n" | timeout "${PATIENCE:-3600}" "$playtest" --data-dir "$1" --seed "$2" --date 2026-01-06T12:00:00Z - 2>&1) && return
  printf '%s, seed %s: %.300s\n%s\n' "$(basename "$1")" "$2" "$3" "$(tail -n 12 <<<"$output")"
  return 1
}

play() { # SAVE SEED SCRIPT, on a copy of the save
  local copy
  copy=$(mktemp -d -p "$work" "$1-XXXX")
  cp -rT "$work/$1" "$copy"
  play_in "$copy" "$2" "$3"
}
export -f play play_in

in_parallel() { tr '\t' '\n' | xargs -d '\n' -n 3 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' _; }

# A tmpfs of that many KB at the folder, holding a copy of the save.
small_disk() { # FOLDER KB SAVE
  mkdir -p "$1"
  mount -t tmpfs -o "size=$2k" tmpfs "$1"
  cp -rT "$work/$3" "$1"
}

fill_up() { # FOLDER BYTES_TO_LEAVE
  local free
  free=$(df --output=avail -B1 "$1" | tail -n 1)
  head -c "$((free > $2 ? free - $2 : 0))" /dev/zero >"$1/filler" 2>/dev/null || true
}

# The game must refuse the folder with its reason, without a crash, and leave no file behind.
expect_refusal() { # FOLDER [REASON]
  local output status=0 before
  before=$(ls -A "$1")
  output=$(echo 'wait 1' | "$playtest" --data-dir "$1" - 2>&1) || status=$?
  if [[ $status != 1 || $output != *"Cannot keep saved games in $1: ${2-}"* || $(ls -A "$1") != "$before" ]]; then
    printf 'on %s, the game ended with %s, beside %s:\n%s\n' "$1" "$status" "$(ls -A "$1")" "$output"
    return 1
  fi
}

# Plays, then is killed with the game, which leaves the save's logs beside it as a crash would.
play_and_be_killed() { # FOLDER SCRIPT
  local flag=$work/playing pid
  touch "$flag"
  printf "$2\ndelete-file \"$flag\"\nwait 100000\n" | setsid "$playtest" --data-dir "$1" - >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq "$((${PATIENCE:-3600} * 10))"); do [[ -e $flag ]] && sleep 0.1; done
  kill -KILL -- "-$pid"
  { wait "$pid"; } 2>/dev/null || true
  # The game runs in a child of the program, which may still be ending, and holding the save's lock, once the program
  # has: the next play waits until every process of the group is gone.
  local tries=0
  while kill -0 -- "-$pid" 2>/dev/null && ((tries++ < 600)); do sleep 0.05; done
}

regex_quote() { sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1"; }

# What a spoilt record makes the game change elsewhere, as it must: a spoilt campaign starts again with the tutorial
# (and huge numbers in it unlock the offers of its end), a spoilt login is a new first one, and spoilt energy refills.
declare -A derived=(
  [GameMode_Main]='GameMode_Tutorial|Objective_.*PlayLevel.*|SPECIAL_OFFER_.*|Shop_Count_.*'
  [LoginSaveData_LoginSaveData]='Objective_.*LogIn.*'
  [Wallet_Energy]='Energy_GenerationStartTime'
)

case ${1-} in
  monkey)
    for save in new mid late; do make_save $save; done
    for seed in $(seq "${2:-20}"); do
      printf "%s\t$seed\tmonkey ${3:-1800}\n" new mid late
    done | in_parallel
    ;;
  kills)
    make_save mid
    # Money to spend, and a store that sells at once; every block is cut short by its kill.
    script='wait 3\nset-balance Coins 500000\nset-balance Diamonds 5000\naudit-commits\n'
    # Then as many kills of the boot, from a new and from a mid-game save. The boot takes 2 to 11 ms, a frame about 4,
    # and a mid-game save's first commits come 0.3 to 0.5 s in: the kills land within the boot, its first frames or
    # its first commits. One that lands in the boot sends the restart into the next one.
    windows=(0.005 0.01 0.05 0.6)
    new_script='audit-commits\n'
    mid_script='audit-commits\nkill-within 0.8 boot\nwait 3\nset-balance Coins 500000\nset-balance Diamonds 5000\n'
    for _ in $(seq "${2:-200}"); do
      script+='kill-within 1\npurchases Confirm\nwait 3\nspend-earnings\npurchase diamonds_80\nmonkey 40\nfuse\nmonkey 40\nspend-earnings\nmonkey 1200\n'
    done
    for kill in $(seq "${3:-${2:-200}}"); do
      boot_kill="kill-within ${windows[kill % 4]} boot"
      new_script+="$boot_kill\nmonkey 1200\n"
      mid_script+="$boot_kill\nwait 3\npurchases Confirm\npurchase diamonds_80\nfuse\nmonkey 1200\n"
    done
    make_save new
    printf 'mid\t1\t%s\tnew\t2\t%s\tmid\t3\t%s\n' "$script" "$new_script" "$mid_script" | in_parallel
    ;;
  saves)
    make_save mid
    keys=$(grep -o '^.* = ' "$fixtures/mid.store" | sed 's/ = $//')
    case ${2-} in
      ends) keys=$(sed -n '1p;$p' <<<"$keys") ;;
      *) keys=$(grep -E "${2-}" <<<"$keys") ;;
    esac
    # What the other records must be after the kill: those of a run that spoils nothing.
    cp -r "$work/mid" "$work/control"
    printf 'wait 4\ndamage-record "%s" none\nkill\nwait 20\nstore\n' "$(head -n 1 <<<"$keys")" |
      "$playtest" --data-dir "$work/control" --seed 1 --date 2026-01-06T12:00:00Z - | grep ' = ' >"$work/intact"
    all_keys=$(sed 's/ = .*//' "$work/intact")
    while read -r key; do
      # The records that rightly follow the spoilt one: its own family, the index of keys, and what it drives.
      exempt="PlayerPrefsKeys|$(regex_quote "$key").*"
      while read -r other; do [[ $key == "$other"* ]] && exempt+="|$(regex_quote "$other")"; done <<<"$all_keys"
      [[ -v "derived[$key]" ]] && exempt+="|${derived[$key]}"
      for how in empty half garbage huge negative; do
        printf 'mid\t1\t%s\n' "allow-errors\nwait 4\ndamage-record \"$key\" $how\nkill\nallow-errors\nwait 20\nexpect-store \"$work/intact\" \"$exempt\"\nstart-level Main 0\nslay-until \"Won Window\"\nexit-level"
      done
    done <<<"$keys" | in_parallel
    ;;
  disk)
    if [[ -z ${SOAK_OWN_MOUNTS-} ]]; then
      # File systems of its own, which can be made small and read-only.
      unshare --user --map-root-user --mount true 2>/dev/null || { echo "skipped: no mount namespace" >&2; exit 77; }
      exec env SOAK_OWN_MOUNTS=1 unshare --user --map-root-user --mount "$0" "$@"
    fi
    trap 'umount "$work/full" "$work/read-only" 2>/dev/null; rm -rf "$work"' EXIT
    make_save mid
    # The disk fills during play: saving fails and says so, and succeeds once there is room again. The start wants
    # room for the log's index and for the whole save once more, and gets a little beyond.
    small_disk "$work/full" 4096 mid
    fill_up "$work/full" 80000
    gains=$(printf 'give Coins 1\\nwait 0.2\\n%.0s' {1..60})
    play_in "$work/full" 1 "expect-error \"Saving failed\"\nuntil-window Map 30\n${gains}delete-file \"$work/full/filler\"\nwait 1\nset-balance Coins 12345\nwait 1\nkill\nuntil-window Map 30\nexpect-balance Coins 12345\nstart-level Main 0\nslay-until \"Won Window\"\nexit-level"
    # A disk full from the start, and a data folder that can't be written: the game says why, and stops.
    fill_up "$work/full" 0
    expect_refusal "$work/full" "the disk is full; free some space."
    # And with a little room, in which the save's logs can be begun but not kept.
    rm "$work/full/filler"
    fill_up "$work/full" 16000
    expect_refusal "$work/full" "the disk is full; free some space."
    small_disk "$work/read-only" 4096 mid
    mount -o remount,ro "$work/read-only"
    expect_refusal "$work/read-only"
    ;;
  aside)
    # A damaged save: a mid-game one, killed in play, whose database outside its log is spoilt. The run is on the save's
    # own day, after its times: a new day, or a clock earlier than those times, has records of its own written, and the
    # log would then hold every page.
    make_save mid
    play_and_be_killed "$work/mid" 'options --date 2026-01-05T23:00:00Z\nwait 3\nset-balance Coins 4321\nwait 1'
    mkdir "$work/damaged"
    mv "$work/mid"/save.db* "$work/damaged"
    size=$(stat -c %s "$work/damaged/save.db")
    head -c "$((size - 4096))" /dev/zero | tr '\0' '\377' | dd of="$work/damaged/save.db" bs=4096 seek=1 conv=notrunc status=none
    folder=$work/aside
    mkdir "$folder"
    for round in $(seq "${2:-100}"); do
      cp "$work/damaged"/save.db* "$folder"
      # The boot is killed at a random moment, maybe while it moves the damaged save, and the next one finishes.
      output=$(printf 'kill-within 0.005 boot\nwait 1\n' | "$playtest" --data-dir "$folder" - 2>&1) || true
      kept=$folder/save-damaged-$round.db
      # A kill just after the move and before the message leaves the player untold; the message names no other file.
      if [[ $output == *"kept as"* && $output != *"The old one is kept as $kept."* ]] || ! cmp -s "$kept" "$work/damaged/save.db" ||
        ! cmp -s "$kept-wal" "$work/damaged/save.db-wal" || [[ ! -e $kept-shm || -e ${kept%.db}.moving ]]; then
        printf 'damaged save %s is not kept whole as %s:\n%s\n%s\n' "$round" "$kept" "$output" "$(ls "$folder")"
        exit 1
      fi
      # The player deletes the damaged save that the message named, but not its logs, and plays on; a kill leaves
      # the new save's own logs too.
      rm "$kept"
      play_and_be_killed "$folder" "skip-first-session\nset-balance Coins $round\nwait 1"
      play_in "$folder" 1 "until-window Map 30\nexpect-balance Coins $round" || exit 1
      if ls "$folder"/save-damaged-*.db >/dev/null 2>&1; then
        printf 'a healthy save was set aside beside the logs of %s deleted ones:\n%s\n' "$round" "$(ls "$folder")"
        exit 1
      fi
    done
    for round in $(seq "${2:-100}"); do
      cmp -s "$folder/save-damaged-$round.db-wal" "$work/damaged/save.db-wal" || echo "the log of $round was changed"
    done
    ;;
  levels)
    # It prints what each level leaves behind.
    printf 'levels %s %s\n' "${2:-50}" "${3:-5}" | timeout "${PATIENCE:-3600}" "$playtest" -
    ;;
  fixtures)
    for spec in "mid 4" "late 19"; do
      read -r name levels <<<"$spec"
      printf 'skip-first-session\ncampaign %s 9 on\nstore\n' "$levels" | "$playtest" - | grep ' = ' >"$fixtures/$name.store"
    done
    ;;
  *)
    sed -n '2,22s/^# //p' "$0" >&2
    exit 2
    ;;
esac
