#!/usr/bin/env bash
# Makes the mistakes a content author makes, one at a time in a copy of the game's content, and prints each that the
# game does not take well. It ends with the figures.
#   tools/content-fuzz.sh [COUNT [FIRST]]  COUNT mistakes (30), from seed FIRST (1) on
#   tools/content-fuzz.sh make SEED DIR    writes the content with that seed's mistake to DIR, to look at or play
# A seed makes one mistake, of one of the kinds that MISTAKES lists in tools/content-mutate.py. In short:
#   fields and lists: a field, a list's element or a service's dependency deleted, a list emptied or its `+` added or
#     dropped (as a step's start conditions and skips, which must keep its base's), null in place of an object, a list
#     or a text that the game shows, or "" in place of such a text (a title or a name too), a member null that takes
#     back nothing (in an object written in a list too) or an "extends" made null, an entry copied (or made to extend
#     the first), a child copied (a scene's part placed twice under two keys too), and one doubled or made to name
#     another's in a list that names each thing once (levels, tabs, services, lost levels' categories, shop categories,
#     targets, scaled parts, upgrade receivers and tables, stat panels, worn-item places, requirement texts, a map row's
#     dot groups, the upgrade screen's towers, the building list, badge kinds, debuff type names, an id context's ids,
#     an offer card's prices and contents, the banners that the level's camera keeps below, particle containers'
#     systems, a flight's particle systems, a clip track's parts, a projectile's rune looks, the sound channels' master
#     levels, the notifications' names, an item's or a reward's patches and level aspects, a game mode's and a level's
#     actions, the town house's medals, the item classes' icons and scrolls, the buildings' blueprints, a level card's
#     frames by colour, the icons or the tweens that a window plays each of, and the lists of children below), or one
#     left out of a list of children that the code lays out, fills or drives each of (the map's floor pieces, the event
#     and deck cards, the special offer panels, an item panel's slots, the equip and fuse screens' panels, an offer's
#     views and prices, a shop category's cards, a chest chain's chests, the rarity and stat panels, the forge's
#     previews, the pause window's sections), and a list that the code walks by a fixed count (a reward's three stars, a
#     gained item's tags by rarity, an item sample's frames and pictures, the login chain's seven days and its page's
#     day tiles) cut or lengthened;
#   names and numbers: a key (a text table's too) or a name misspelt or of another case (a button's, a highlight's, an
#     objective group's or an id context's that the code looks up, or one of a bare list of ids: a skip's unit
#     categories, a reward's avoided elements), an object's own path "." made its parent's "..", a variant that fields
#     ask for renamed in its file, or made to show another's group in place of its own, a key of a map that the code
#     looks up by an enum's names (a level type's look, a card colour's frame) respelt or its entry removed, a number
#     made 0, negative, huge, a half or a text, a value of the wrong kind, a margin's or an anchor's four numbers cut to
#     three, a bad colour, a variant's colour a shade off one that its picture draws, a canvas in the world scaled a
#     hundred times, and so an object's scale or one that a tween goes to or starts from (with its property left out
#     too), one axis of it, or one that a component gives (a tile's, a map enemy's, a character's in a menu, a map tile
#     layer's), another one's id, a tag or a layer swapped, a chance as a percentage, a number that the code waits on,
#     moves by, multiplies by, pays or sizes with made negative or ten thousand times as large (in a template's or a
#     scene's component too: a text's size, a particle's speed, size or lifetime, a camera's width or clearance, a
#     collider's radius, a hit box's share, a tint's strength, a throw's scatter, a highlight's size; a sound's delay, a
#     notification's hours; a tutorial's wood or the counts that it waits for; a pay-once button's price, a daily
#     offer's amount or rarity, the upgrade screen's placeholders, the cheats' amounts), a fuse window's rarity step
#     past one, a curve's last key past its end (in seconds or frames) or before its start, a marching line's dotSpacing
#     made 0, the purchase sheet sorted beneath the busy window, a [min, max] range or an anchor's corners written
#     backwards, or 0 where that is too small to see or touch, a wave of thousands or of days, a wave's lane moved to a
#     digit that the map places no spawn point at or that no spawn point has, a tutorial's jump or an objective's step
#     out of its steps, a chained objective's step whose count is not above the last, an upgrade cost's row or a
#     rarity's maxLevel below the one before, a daily or weekly quest's count that its period cannot meet or a chest's
#     that its quests cannot fill, a level (a tutorial's, a special offer's), wave count or energy price that play
#     cannot reach, a level that another mode plays, a thing that a level places (an offer, a stand, a unit of its
#     starting state) moved off the map, an offer given twice in one place, a text style's or an animation state's name
#     or offset, the state that an animation set falls back to or plays another over, or the state that a unit's machine
#     plays, a dialogue's line or an NPC, respelt by case;
#   meaning: a unit's category, side or state machine, a lost level's category or reason, the category that a wave
#     reward, an item's patch or a rune is for (for a rune, one of buildings without a rune slot), a shop category's
#     template, a quest's or a chest's points or a spawn locator's name made another real one; a building's unit id made
#     a monster's, a hero's or a pet's; one of two references that must point at different objects (a health bar's bars,
#     a switch's, a fill bar's, a tab's or a spawn point's two views, or two buttons of a window or of the store sheet,
#     an item type's icon and its worn picture, its title and its description) made the other; two of the resource
#     panel's counters, or the energy screen's two texts, swapped; a catcher of presses over the whole screen (the
#     stick) raised over the buttons; a hero that the shop sells made free, or its product in the store made Consumable;
#     a web address written without its scheme, or a host name with one; the town house's medals swapped between its
#     spans; an id that a service is sent (an ad unit's, a product's) emptied; an objective group's type made a sibling
#     that needs other fields or that its tab does not show; a reference made to a base, which is only there to be
#     extended, or to a real asset of another kind (an heir may write an object over it); a template that a field or a
#     child slot names made another real one, or a bundle's look that others use made to extend one of another kind (a
#     ribbon for a button), or a template made to extend one beside it in its folder of another kind (a list's tab the
#     list's row); an "extends" at a document of another kind (a level's stand made a spawn point), at itself or in a
#     circle; an item type's worn picture written as that of the other side, which its class's place on a hero does not
#     draw; a scene named for another part of the run; a component or an object of a scene removed; a service file's
#     type made another service's, or a bundle's defaults' type another bundle's; a tutorial hand's button made a
#     window's that its step may not begin on, or its kind one that points at another window's item tiles or building
#     cards, or a step's skips made to need all at once (AllConditions);
#   texts: a placeholder spoilt, given a name that only other texts' code fills or a group of the variables ({level}) or
#     written as the first value ({0} for a name that the code fills), or a number past the values that the code passes
#     (a template's own text too), or put in a text that a field shows with no values; a unit of a countdown's time left
#     out above one that it still shows; an icon, colour or size tag misspelt, left open or closed out of turn, in a
#     table or outside one, or a <br> or a closing tag without its '>'; a text emptied, or one that the code shows
#     removed; a text variable's name or entry misspelt, or its entry made another real text, of another shape;
#   files: a file that the code opens by its path deleted, one whose assets or texts others name deleted or renamed by
#     case, one that a pattern covers deleted (told at the file that holds the pattern, or at the one field that asks
#     for the table that it gave by name where the code does not), a folder pattern at no folder, another kind's or a
#     sibling kind's, a broken map row or a trap spot off every lane;
#   blame: a value spoilt in a base or a file that others use, a child's path key ("A/B") respelt, a base's template
#     made another, an id given twice (a currency's, an item type's, a button's that a tutorial asks for, an objective
#     group's, an element's, a chest's, a sound's, a hero offer's hero, an item type's rarities', a unit's, a gained
#     tile's kind, an item class's icon, a rune's icon, a rarity's slot frame), one rarity of an item given another
#     item type's id or left out of the item's bundle, the side of a pair that names what content gives elsewhere
#     respelt, a giver's id (an item class's, an element's, a chest's, a flourish's, a sound's, an item's upgrade
#     patches', a button's that a tutorial asks for, a unit's) respelt by case or a blank at an end.
# A mistake is taken well when content-check refuses it naming where it was written, or when the game boots with it,
# the bot plays a level to its end and no error is logged (a deleted file's copy is played alone, not over the game's
# content). Where it was written is the spoilt file (a text's table, a variant's picture); where the mistake gives a
# third column, a fault must begin with that file, and for a shared value, a path key or a base's template every fault
# must; for a deleted or renamed file, the refusal names it, its folder or the file of its pattern (names_spoilt_file
# below). The level is the spoilt one, or the first of the spoilt game mode, or else one of the campaign's, a seed's in
# turn. A crash, a hang, a refusal that names no spoilt file and a fault found only in play are findings.
# The full form, which CI runs only briefly:
#   CHECK=build/sanitize/content-check PLAYTEST=build/sanitize/playtest JOBS=3 tools/content-fuzz.sh 1000
# PATIENCE is the seconds after which one has hung; JOBS is how many run at once (3); MISTAKES=placeholder,code-text
# makes only those kinds (the names in tools/content-mutate.py).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
export check=${CHECK:-build/content-check} playtest=${PLAYTEST:-build/playtest} work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_mistake() { # SEED DIR: prints the spoilt file and the mistake, a tab between
  rm -rf "$2"
  cp -al content "$2"
  python3 tools/content-mutate.py "$2" "$1"
}

level_of() { # FILE SEED: the level that plays it
  case $1 in
    levels/main/*.json) printf 'Main %d' "$((10#$(basename "$1" .json) - 1))" ;;
    levels/events/*.json) printf 'Events %d' "$((10#$(basename "$1" .json) - 1))" ;;
    levels/tutorial/*.json) printf 'Tutorial %d' "$((10#$(basename "$1" .json) - 1))" ;;
    config/game-modes/events.json) echo 'Events 0' ;;
    config/game-modes/tutorial.json) echo 'Tutorial 0' ;;
    *) echo "Main $(($2 % 24))" ;; # shared content, in each biome and against each kind of monster in turn
  esac
}

table_of() { # FILE: how a message names the table of texts, or the picture, that it is part of
  case $1 in
    text/*/*/*) cut -d / -f 3 <<<"$1" | sed 's/^/the table /;s/$/ /' ;;
    *.variants.json) echo "${1%.variants.json}@" ;;
    *) echo "${1%.json}" ;;
  esac
}

blames() { # OUTPUT FILE: whether a fault begins with the file, after the name of the check that found it
  local document=${2%.json}
  awk -v document="$document" '{ sub(/^[A-Za-z]+: /, "") }
    index($0, document) == 1 && substr($0, length(document) + 1, 1) ~ /[.:\/]/ { found = 1 } END { exit !found }' <<<"$1"
}

blames_only() { # OUTPUT FILE: whether every fault begins with the file, none with a file that uses what it wrote
  local document=${2%.json}
  awk -v document="$document" '/ assets, [0-9]+ faults/ { next } { sub(/^[A-Za-z]+: /, "") }
    !(index($0, document) == 1 && substr($0, length(document) + 1, 1) ~ /[.:\/]/) { elsewhere = 1 }
    END { exit elsewhere }' <<<"$1"
}

names_spoilt_file() { # OUTPUT MISTAKE: whether the refusal names the file to blame: the spoilt one, or the third column's
  local file=${2%%$'\t'*} blamed
  blamed=$(cut -s -f 3 <<<"$2")
  case $2 in
    *$'\t'delete-covered*) grep -qF "${file%.json}" <<<"$1" || blames "$1" "$blamed" ;;
    *$'\t'delete-named* | *$'\t'moved-case*) grep -qF -e "${file%.json}" -e "${file%/*}: " -e "$(table_of "$file")" <<<"$1" ;;
    *$'\t'shared-value* | *$'\t'base-child-key* | *$'\t'base-template*) blames_only "$1" "$blamed" ;;
    *$'\t'*$'\t'*) blames "$1" "$blamed" ;;
    *) grep -qF -e "${file%.json}" -e "$(table_of "$file")" <<<"$1" ;;
  esac
}

try() { # SEED: writes its verdict to $work/SEED, and prints a finding
  local seed=$1 folder="$work/content-$1" mistake file output status=0 verdict
  mistake=$(make_mistake "$seed" "$folder") || { echo "seed $seed: no mistake made"; return; }
  file=${mistake%%$'\t'*}
  output=$(timeout "${PATIENCE:-300}" "$check" "$folder" 2>&1) || status=$?
  if grep -qE 'Sanitizer|runtime error:' <<<"$output"; then
    verdict='content-check upset the sanitizers'
  elif ((status == 1)) && names_spoilt_file "$output" "$mistake"; then
    verdict=refused
  elif ((status == 0)); then
    status=0
    local game=("$playtest" --content "$folder")
    if [[ $mistake == *$'\t'delete-* || $mistake == *$'\t'moved-* ]]; then
      # Laid over the game's content, the folder would still have the deleted file: play a copy of the program
      # beside it, which finds its content there and nowhere else.
      mkdir -p "$work/alone-$seed/build"
      mv "$folder" "$work/alone-$seed/content" && folder=$work/alone-$seed
      cp "$playtest" "$folder/build/playtest"
      local audio=$(dirname "$playtest")/audio
      cp -al "$audio" "$folder/build/audio" 2>/dev/null || cp -r "$audio" "$folder/build/audio"
      game=("$folder/build/playtest")
    fi
    output=$(printf 'start-level %s\nautoplay\n' "$(level_of "$file" "$seed")" |
      timeout "${PATIENCE:-300}" "${game[@]}" --seed "$seed" - 2>&1) || status=$?
    ((status == 0)) && verdict=played || verdict="0 faults, but it failed in play (exit $status)"
  elif ((status == 1)); then
    verdict='refused without naming the file'
  else
    verdict="content-check ended with $status"
  fi
  rm -rf "$folder"
  echo "$verdict" >"$work/$seed"
  [[ $verdict == refused || $verdict == played ]] && return
  printf 'seed %s, %s: %s\n%s\n\n' "$seed" "$verdict" "${mistake/$'\t'/: }" "$(tail -n 8 <<<"$output" | cut -c 1-400)"
}
export -f make_mistake level_of table_of blames blames_only names_spoilt_file try

case ${1-} in
  make)
    make_mistake "$2" "$3"
    ;;
  '' | [0-9]*)
    count=${1:-30} first=${2:-1}
    [[ -x $check && -x $playtest ]] || { echo "build $check and $playtest first" >&2; exit 2; }
    seq "$first" "$((first + count - 1))" | xargs -n 1 -P "${JOBS:-3}" bash -c 'try "$@"' _
    refused=$(cat "$work"/[0-9]* | grep -cx refused || true)
    played=$(cat "$work"/[0-9]* | grep -cx played || true)
    findings=$((count - refused - played))
    echo "$count mistakes: $refused refused by name, $played played clean, $findings findings"
    ((findings == 0))
    ;;
  *)
    sed -n '2,/^set /s/^# //p' "$0" >&2
    exit 2
    ;;
esac
