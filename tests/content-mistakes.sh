#!/usr/bin/env bash
# content-mistakes.sh CONTENT-CHECK PLAYTEST: each mistake that only shows in play, made in a copy of the game's
# content, is refused by content-check with the file and field or the table and entry that it is in; one that the game
# would follow into a null reference is refused by the game too, as it boots, with the same words, and it ends without
# crashing; one that shows only as the game makes it, as an object that makes itself again, stops the game with its
# chain, without crashing.
set -euo pipefail
check=$(realpath "$1")
playtest=$(realpath "$2")
cd "$(dirname "$(realpath "$0")")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

failures=0
refuses() { # WHO STATUS OUTPUT MESSAGE: whether it ended with 1, saying MESSAGE, and did not crash
  if (($2 != 1)) || [[ $3 != *"$4"* ]] || [[ $3 == *crashed* ]]; then
    printf '%s, %s, %s: exit %s, and\n%s\n\n' "$file" "$script" "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
# the file @ a sed script for it, or "delete" @ what content-check says; the second table's rows are also played, and
# the third's only played, as they show only once the game makes what content wrote
check_each() {
  local mode=$1 play='start-level Main 1\nautoplay\n' told='The game could not start'
  [[ $mode == plays ]] && play='skip-first-session\nwait 2\n' told='The game could not go on'
  while IFS='@' read -r file script message; do
    rm -rf "$folder/content" "$folder/data" && cp -al content "$folder/content"
    rm "$folder/content/$file"
    [[ $script == delete ]] || sed "$script" "content/$file" >"$folder/content/$file"
    status=0
    if [[ $mode != plays ]]; then
      output=$("$check" "$folder/content" 2>&1) || status=$?
      refuses content-check "$status" "$output" "$message"
    fi
    [[ $mode == only ]] && continue
    status=0
    output=$(printf "$play" | "$playtest" --content "$folder/content" --data-dir "$folder/data" - 2>&1) || status=$?
    refuses "the game" "$status" "$output" "$told: $message"
  done
}

check_each only <<'TABLE'
templates/windows/item-details.json@s/"buttonId": "Equip"/"buttonId": "equip"/@templates/windows/item-details.json: Frame.Content.Equip.EquipButtonController.buttonId: nothing asks for the button "equip"; config/tutorials/meta/equip-item.json: steps.3.logics.0.clickButtonId asks for "Equip", which differs from it only in case or blanks
templates/windows/deck-overview.json@s/"buttonId": "Play"/"buttonId": "ItemFuseScreen"/@config/tutorials/meta/play.json: steps.2.logics.0.clickButtonId: no button has the id "Play"; content gives these, which nothing asks for and which are other things' ids: "ItemFuseScreen" (a window's) at templates/windows/deck-overview.json: Footer.Play.ButtonController.buttonId
config/tutorials/meta/equip-item.json@s/"clickButtonId": "Equip"/"clickButtonId": "Equip "/@config/tutorials/meta/equip-item.json: steps.3.logics.0.clickButtonId: no button has the id "Equip "; the nearest are: Equip (
config/tutorials/level/spend-wood.json@s/"WoodPanel"/"Woodpanel"/@config/tutorials/level/spend-wood.json: steps.0.logics.0.highlightTutorialId: no highlight target has the id "Woodpanel"; the nearest are: WoodPanel (
config/tutorials/meta/equip-item.json@s/"handDirection": "LeftDown", "delay": 1 }/"handDirection": "LeftDown", "delay": 1000000 }/@config/tutorials/meta/equip-item.json: steps.4.logics.0.delay: 1000000 is out of bounds; it must be from 0 to 60
templates/buildings/wood-mill.json@s/"intervalBetweenDrops": 0.25/"intervalBetweenDrops": 250000/@templates/buildings/wood-mill.json: WoodMillController.intervalBetweenDrops: 250000 is out of bounds; it must be from 0 to 10
config/shop/categories.json@s/"id": "Energie"/"id": "Energy"/@config/shop/categories.json: energy: id: no shop category has the id "Energy"; the nearest are: Energie
text/en/Objectives/requirements.json@s/campaign levels}"/campaign levels"/@text/en/Objectives/requirements.json: WIN_LEVEL: the placeholder "{count:plural:campaign level|campaign levels" has no "}"
text/en/Objectives/requirements.json@s/{count} {count:plural:campaign/{Count} {count:plural:campaign/@text/en/Objectives/requirements.json: WIN_LEVEL: nothing fills the placeholder {Count}
text/en/Objectives/requirements.json@s/campaign level|campaign levels/campaign levels/@WIN_LEVEL: the placeholder "{count:plural:campaign levels}" needs its two forms
text/en/Objectives/requirements.json@/WIN_LEVEL/s/{count:plural:/{count:plurl:/@WIN_LEVEL: the placeholder "{count:plurl:campaign level|campaign levels}" has the pattern
config/services/ingame/rotating-orbs.json@s/"activeOrbLimit": 3/"activeOrbLimit": 0/@config/services/ingame/rotating-orbs.json: activeOrbLimit: 0 is out of bounds; it must be from 1 to 100
config/services/ingame/unit.json@s/"duration": 1,/"duration": 0,/@config/services/ingame/unit.json: floaterAnimationSettings.duration: 0 is out of bounds; it must be from 0.05 to 10
config/offers.json@s/"amount": 30,/"amount": 3000000,/@config/offers.json: wood-cart: offerResult.amount: 3000000 is out of bounds; it must be from 0 to 100000
config/upgrades/item-patches.json@0,/"damageToAdd": 1 }/s//"damageToAdd": 100000 }/@config/upgrades/item-patches.json: bow-common: upgradePatchLevels.0.patches.patches.0.damageToAdd: 100000 is out of bounds; it must be from -10000 to 10000
templates/ui/list.json@0,/"spacing": 16/s//"spacing": -1600/@templates/ui/list.json: column: Items.ColumnLayout.spacing: -1600 is out of bounds; it must be from -100 to 1000
config/sdk/notification-service-config.json@s/"energyCount": 15/"energyCount": 1500/@config/sdk/notification-service-config.json: notificationConfigs.0.notificationTrigger.energyCount: 1500 is out of bounds; it must be from 1 to 15, as regeneration stops at 15, the maxEnergyCap of config/services/app/energy
config/tutorials/meta/upgrade-tower.json@s/"comparisonType": "GreaterAndEqual", "amount": 1/"comparisonType": "GreaterAndEqual", "amount": -1/@config/tutorials/meta/upgrade-tower.json: startConditions.1.maxReachedLevel.amount: GreaterAndEqual -1 always holds (that is Any)
config/gain-tiles.json@s/"gainedWindowElementType": "QuestPoints"/"gainedWindowElementType": "BaseCurrency"/@config/gain-tiles.json: points: gainedWindowElementType: the gainedWindowElementType "BaseCurrency" is given by two entries of gainedTileConfigs: first at config/gain-tiles.json: points: gainedWindowElementType, again at config/gain-tiles.json: currency: gainedWindowElementType
config/asset-boards/shop.json@s/"Foreground_energy-flask_Energy"/"Foreground_energy-spark_Energy"/@config/asset-boards/shop.json: energy: entries.1.keyName: "Foreground_energy-spark_Energy" is named twice in the list; first at config/asset-boards/shop.json: energy: entries.0.keyName
config/units/heroes.json@s/"cooldown": 0.4/"cooldown": 0/@config/units/heroes.json: _hero: attack.cooldown: 0 is out of bounds; it must be from 0.05 to 60
config/units/heroes.json@s/"criticalChance": 0.05/"criticalChance": 50/@config/units/heroes.json: _hero: attack.criticalChance: 50 is out of bounds; it must be from 0 to 1
config/units/buildings.json@s/"buildTime": 0.8/"buildTime": 1e7/@config/units/buildings.json: _building: buildTime: 10000000 is out of bounds; it must be from 0 to 60
config/units/buildings.json@s/"cost": 10,/"cost": -10,/@config/units/buildings.json: _trap: cost: -10 is out of bounds; it must be from 0 to 100000
config/units/buildings.json@s/"minPercent": 67/"minPercent": 167/@config/units/buildings.json: town-house: hpBonusList.0.minPercent: 167 is out of bounds; it must be from 0 to 100
config/units/buildings.json@s/"type": "TowerConfig"/"type": "WoodMillConfig"/@config/units/buildings.json: _tower: type: expected a TowerConfig, which its template's TowerController takes, found a WoodMillConfig
config/units/monsters/families.json@/"_monster"/,/}/s/"unitCategoryId": "Monster"/"unitCategoryId": "Hero"/@config/units/monsters/families.json: _monster: unitCategoryId: a WalkingMonsterConfig is in the unit category "Monster", not "Hero"
config/units/heroes.json@s/"unitCategoryId": "Hero"/"unitCategoryId": "Monster"/@config/units/heroes.json: _hero: unitCategoryId: a HeroConfig is in the unit category "Hero", not "Monster"
config/units/monsters/families.json@s|"baseStateMachine": "config/state-machines/basic"|"baseStateMachine": "config/state-machines/hero"|@config/units/monsters/families.json: _basic: baseStateMachine: config/state-machines/hero is a HeroStateMachine, which drives a HeroController, not the WalkingMonsterController of the unit's template
config/game-modes/_revivable.json@s/"unitCategoryId": "Hero", "levelFailReason": "HeroDied"/"unitCategoryId": "Tower", "levelFailReason": "HeroDied"/@config/game-modes/_revivable.json: levelLostConditions.0.unitCategoryId: the death of a unit of the category "Tower" loses no level; only "Hero" and "TownHouse" can
config/game-modes/_mode.json@s/"levelFailReason": "HeroDied"/"levelFailReason": "TownHouseDied"/@config/game-modes/_mode.json: levelLostConditions.0.levelFailReason: a level lost with a "Hero" unit is lost for the reason "HeroDied", not "TownHouseDied"
config/game-modes/_revivable.json@s/"levelLostConditions": \[/"levelLostConditions+": [/@config/game-modes/_revivable.json: levelLostConditions+.0.unitCategoryId: "Hero" is named twice in the list; first at config/game-modes/_mode.json: levelLostConditions.0.unitCategoryId
templates/level/windows.json@s/"levelFailReason": "HeroDied"/"levelFailReason": "HeroDead"/@templates/level/windows.json: lost: LevelFailWindow.allLevelFailedWindowVisualSettings.0.levelFailReason: no reason to lose a level has the id "HeroDead"
config/units/buildings.json@s|"nextUpgrade": "./cannon-tower-2"|"nextUpgrade": "./wood-mill-2"|@config/units/buildings.json: cannon-tower-1: nextUpgrade: config/units/buildings/wood-mill-2 is a WoodMillConfig; each level of a TowerConfig is one
config/units/buildings.json@s|"previousUpgrade": "./cannon-tower-1"|"previousUpgrade": "./varnel-tower-1"|@config/units/buildings.json: cannon-tower-2: previousUpgrade: config/units/buildings/varnel-tower-1's nextUpgrade is config/units/buildings/varnel-tower-2, not this
templates/windows/objectives.json@s/"objectiveGroupId": "Test Daily"/"objectiveGroupId": "Test daily"/@templates/windows/objectives.json: Frame.Content.Selectors.Daily.TabSelector.objectiveGroupId: no objective group has the id "Test daily"; the nearest are: Test Daily
config/services/app/objective.json@s/{ "id": "KillEnemies"/{ "id": "KillEnemys"/@config/services/app/objective.json: requirementDescriptions.0.id: no requirement kind has the id "KillEnemys"; the nearest are: KillEnemies
config/currencies.json@s/"startingAmount": 200/"startingAmount": -200/@config/currencies.json: coins: startingAmount: -200 is out of bounds; it must be from 0 to 1000000
config/game-modes/events.json@s|"config/items/hunter-bow/rare"|{ "extends": "config/items/bases/_bow-rare" }|@config/game-modes/events.json: overrideItemsList.0.itemConfig.itemTypeId: required, but missing
levels/main/02.json@s/"initialResources": 100/"initialResources": -100/@levels/main/02.json: initialResources: -100 is out of bounds; it must be from 0 to 100000
levels/main/02.json@s/"countdown": 15, "wood": 40/"countdown": 1e9, "wood": -40/@levels/main/02.json: waves.0.
text/en/Currency/wood.json@delete@the table Currency has no entry "WOOD", which the game shows
templates/effects/death.json@s/"ParticleContainer": { "particles": \["."\] }/"ParticleContainer": {}/@templates/effects/death.json: small: ParticleContainer.particles: required, but missing
config/game-modes/tutorial.json@s|"extends": "./_mode", ||@config/game-modes/tutorial.json: levelWonConditions: required, but missing
config/services/app/unit-config.json@/allUnitConfigs/d@config/services/app/unit-config.json: allUnitConfigs: required, but missing
config/biomes/forest.json@/"palette"/,/} }/d;s/"#86cc4f",/"#86cc4f"/@config/biomes/forest.json: palette.words: no word is given for $biome, $gloom, $light70,
config/services/app/notification.json@s|"./upgrade", ||@config/services/app/notification.json: dependencies: NotificationService asks for config/services/app/upgrade as it starts, so each must be named here
config/services/metagame/tutorial.json@/"dependencies"/d@config/services/metagame/tutorial.json: dependencies: TutorialService asks for config/services/metagame/windows as it starts
config/services/ingame/ui.json@s|"./wave-reward", ||@config/services/ingame/ui.json: dependencies: InGameUiService asks for config/services/ingame/wave-reward as it starts
config/drops/_levels.json@0,/"minWave": 1, "maxWave": 3/s//"minWave": 3, "maxWave": 1/@config/drops/_levels.json: forest: itemDropInstructions.1.maxWave: 1 is out of bounds; it must be from 3, its minWave, to 1000
config/drops/_levels.json@0,/ItemRewardDropInstruction", "minWave": 2, "maxWave": 4/s//ItemRewardDropInstruction", "minWave": 2/@config/drops/_levels.json: forest: itemDropInstructions.4.minWave: 2 is above the maxWave of 0, where its range ends
config/shop/offers.json@s/"maxCount": 3,/"maxCount": 0,/@config/shop/offers.json: _thrice-a-day: countable.maxCount: 0 is out of bounds; it must be from 1 to 10000
config/shop/offers.json@s/"maxCount": 3,/"maxCount": -3,/@config/shop/offers.json: _thrice-a-day: countable.maxCount: -3 is out of bounds
config/services/metagame/chest.json@/"chestConfigs": \[/,/^  \]$/c\  "chestConfigs": []@config/services/metagame/chest.json: chestConfigs: required, but empty
config/services/metagame/chest.json@s/"rarityOrder": "0,1,0"/"rarityOrder": "0,1,9"/@config/services/metagame/chest.json: chestConfigs.0.itemContents.2.rarityOrder: the rarityOrder "0,1,9": its rarity 9 is out of bounds; it must be from 0 to 4
levels/main/05.json@s/"position": \[2.5, 11\]/"position": [2.5, 110]/@levels/main/05.json: levelData.decorationContainer.children.Stand.position: (2.5, 110) is off the map, which runs from (-5.5, -0.5) to (5.5, 20.5)
levels/main/05.json@s/"spawnPosition": \[3, 1\]/"spawnPosition": [30, 1]/@levels/main/05.json: offersInLevel.0.spawnPosition: (30, 1) is off the map
levels/main/20.json@s#\({ "offerConfig": "config/offers/wood-cart", "spawnPosition": \[3, 2\] }\)#\1, \1#@levels/main/20.json: offersInLevel.1.spawnPosition: (3, 2) is in the cell of offersInLevel.0.spawnPosition
levels/main/16.json@s/"\.\.\.\.G\.\.=\.\.V\.\.\.\."/"..P.G..=..V...."/@levels/main/16.json: map.rows.12, column 3: 'P' stands on a lane, but no lane runs beside it
config/level-type-visuals.json@s/"HeroSurvival": {/"Herosurvival": {/@config/level-type-visuals.json: levelTypeVisuals.Herosurvival: a misspelt key; the nearest known key is "HeroSurvival"
config/level-type-visuals.json@/"Boss": {/d; s/"cardColour": "Purple" },/"cardColour": "Purple" }/@config/level-type-visuals.json: levelTypeVisuals: there is no entry for Boss
templates/event-cards.json@0,/"Red": "Red", /s///@templates/event-cards.json: level: EventLevelCardController.decoration: there is no entry for Red
config/objectives/login-chests.json@s/"type": "ObjectiveGroup"/"type": "TimedObjectiveGroup"/@config/objectives/login-chests.json: retention: required, but missing
config/objectives/daily.json@0,/"idName": "Daily"/s//"idName": "Dayly"/@config/objectives/daily.json: objectives.0.currentRequirementData.rewards.0.idName: nothing asks for the kind of objective points "Dayly"; the nearest asked for are: Daily (config/objectives/daily-chests.json: objectives.0.requirement.objectivePointsId)
config/objectives/daily.json@s/"retention": 1/"retention": 0/@config/objectives/daily.json: retention: 0 is out of bounds; it must be from 1 to 3650
config/tutorials/level/spend-wood.json@s/"duration": 1.5/"duration": 1e9/@config/tutorials/level/spend-wood.json: steps.0.completeConditions.0.duration: 1000000000 is out of bounds; it must be from 0 to 60
config/tutorials/level/spend-wood.json@s/"duration": 1.5/"duration": -1/@config/tutorials/level/spend-wood.json: steps.0.completeConditions.0.duration: -1 is out of bounds
config/units/monsters/melee.json@0,/"scale": 0.85/s//"scale": -0.85/@config/units/monsters/melee.json: goblin-weak: template.UnitLook.scale: -0.85 is out of bounds; it must be from 0.1 to 10
config/units/monsters/melee.json@0,/"scale": 0.85/s//"scale": 5000/@config/units/monsters/melee.json: goblin-weak: template.UnitLook.scale: 5000 is out of bounds
templates/ui/frame.json@s/"size": \[980, 1000\]/"size": [-980, 1000]/@templates/ui/frame.json: size: -980 is out of bounds; it must be from 0 to 100000
config/game-modes/main.json@s/"levelIndex": 4/"levelIndex": 400/@config/game-modes/main.json: unlockLevelActions.1.levelIndex: 400 is out of bounds; it must be from 0 to 22
text/en/Objectives/requirements.json@/BUILD_BUILDING/s/{count} {count:plural/{amount} {count:plural/@text/en/Objectives/requirements.json: BUILD_BUILDING: nothing fills the placeholder {amount}: the game fills this text with count
text/en/Tutorial/tutorial.json@s/<icon=wood> wood. It/<icon=coni> wood. It/@text/en/Tutorial/tutorial.json: BUILD_1: the icon tag <icon=coni> names no picture
text/en/UI/meta-game.json@s/"Next <icon=energy>/"Next <icon=enrgy> <icon={0}>/@text/en/UI/meta-game.json: NEXT_ENERGY: the icon tag <icon=enrgy> names no picture
levels/main/02.json@s/"\[\]\[\]\[\]T.=.."/"[][][[T.=.."/@levels/main/02.json: map.rows.1, column 5: '[' stands without the ']' right of it
levels/main/02.json@s/"\[\]\[\]\[\]T.=.."/"[][]]]T.=.."/@levels/main/02.json: map.rows.1, column 5: ']' stands without the '[' left of it
config/game-modes/main.json@s/"priceAmount": 5/"priceAmount": 500000/@config/game-modes/main.json: priceAmount: 500000 is out of bounds; it must be from 0 to 15, as refills stop at 15, the maxEnergyCap of config/services/app/energy
config/tutorials/meta/equip-item.json@s/"GreaterAndEqual", "amount": 3/"GreaterAndEqual", "amount": 300/@config/tutorials/meta/equip-item.json: startConditions.1.waves.amount: GreaterAndEqual 300 never holds, as the count of waves won in a level of config/game-modes/tutorial can only be from 0 to 3
config/tutorials/level/spend-wood.json@s/"maxLevel": 4/"maxLevel": 40/@config/tutorials/level/spend-wood.json: startConditions.0.maxLevel: 40 is out of bounds; it must be from 1, its minLevel, to 24; the levels of config/game-modes/main count from 1
config/biomes/_biome.json@s/"chance": 0.12/"chance": 12/@config/biomes/_biome.json: palette.tiles.grass.layers.0.chance: 12 is out of bounds; it must be from 0 to 1
templates/ui/frame.json@s/"size": \[980, 1000\]/"size": null/@templates/ui/frame.json: size: null, but a rect whose width or height is fixed needs its size: 2 numbers
config/units/monsters/families.json@s/"range": 0.7/"range": 0/@config/units/monsters/families.json: _basic: attack.range: 0, but a unit that picks targets strikes only those nearer than its range
config/units/monsters/families.json@s/"movement": { "speed": 1.5 }/"movement": { "speed": 0 }/@config/units/monsters/families.json: _basic: movement.speed: 0, but a unit that is not isStatic needs a speed above 0
config/game-modes/main.json@s|"levels/main/02"|"levels/events/02"|@config/game-modes/main.json: levels.1.levelConfig: levels/events/02 is a level of config/game-modes/events too (levels.1), and a level belongs to one mode
config/drops/_levels.json@0,/"minWave": 1 }/s//"minWave": -1 }/@config/drops/_levels.json: tutorial: itemDropInstructions.1.minWave: -1 is out of bounds; it must be from 0 to 1000
text/en/UI/meta-game.json@s/in {0} {1}/in {0} {2}/@text/en/UI/meta-game.json: NEXT_ENERGY: nothing fills the placeholder {2}: the game fills this text with 2 values, {0} and {1}
text/variables.json@s/"max_wave": 0/"max_wave": null/@text/variables.json: level.max_wave: expected a number
text/en/Kit/kit.json@s/"NUMBER": "{0}"/"NUMBER": "+"/@text/en/Kit/kit.json: NUMBER: the text leaves out {0}, the value that it is there to show
text/en/UI/time.json@s/"min"/"{0} min"/@text/en/UI/time.json: TIME_SUFFIX_MIN: nothing fills the placeholder {0}: the game shows this text with no values
text/en/UI/meta-game.json@s/Next <icon=energy>/Next <icon=energy/@text/en/UI/meta-game.json: NEXT_ENERGY: the tag <icon=energy in {0} {1} has no '>'
text/en/Level/windows.json@s/"Waves cleared"/"Waves cleared {0}"/@text/en/Level/windows.json: WAVES_CLEARED: nothing fills the placeholder {0}: the game shows this text with no values but the variables of text/variables.json, where templates/level/windows.json
text/en/Shop/shop.json@s/"Open {icon}"/"Open {0}"/@text/en/Shop/shop.json: PRICE_KEY: nothing fills the placeholder {0}: the game fills this text with amount, icon
text/en/UI/meta-game.json@s/"Level {0}"/"Level {level}"/@text/en/UI/meta-game.json: LEVEL_TITLE: {level} is a group of the variables of text/variables.json, which shows nothing; a text names one of its members: level.current_wave, level.max_wave
text/en/Shop/shop.json@s/"Sold out"/"Sold out {0}"/@text/en/Shop/shop.json: SOLD_OUT: nothing fills the placeholder {0}: the game shows this text with no values by position, only names that its code fills and the variables of text/variables.json, where templates/shop/parts.json: prices: Sold Out.Text.localized names it
text/en/Objectives/window.json@s/"Day {0}"/"Day {1}"/@text/en/Objectives/window.json: DAY: nothing fills the placeholder {1}: the game shows this text with 1 value by position, {0}, besides
templates/meta-game/play-button.json@/"LevelPriceLabel": {},/d@templates/meta-game/play-button.json: Price.Amount.Text.localized: Kit/NUMBER is a text of another shape, which the game shows elsewhere as it is written; here nothing fills the placeholder {0}
text/en/Tutorial/tutorial.json@s|<color=#2f8f2a>Drag anywhere</color>|<colour=#2f8f2a>Drag anywhere</colour>|@text/en/Tutorial/tutorial.json: WELCOME_3: the tag <colour=#2f8f2a> is none that the game knows
text/en/Tutorial/tutorial.json@s|<color=#2f8f2a>Drag anywhere</color>|<color=#2f8f2a>Drag anywhere|@text/en/Tutorial/tutorial.json: WELCOME_3: the tag <color=...> is not closed by </color>
text/en/SDK/sdk.json@s/hands:<br>this/hands:<br this/@text/en/SDK/sdk.json: STORE_NOTICE: the tag <br has no '>': it reads <br this purchase is free.
text/en/SDK/sdk.json@s/hands:<br>this/hands:<brthis/@text/en/SDK/sdk.json: STORE_NOTICE: the tag <br has no '>': it reads <brthis purchase is free.
text/en/Items/items.json@s/"RARE": "Rare"/"RARE": "Rare {0}"/@text/en/Items/items.json: RARE: nothing fills the placeholder {0}: the game shows this text with no values but the variables of text/variables.json, where config/items/rarities.json: rare: rarityTitle names it
text/en/Shop/shop.json@s/"TIMES": "x{amount}"/"TIMES": "x{0}"/@text/en/Shop/shop.json: TIMES: nothing fills the placeholder {0}: the game fills this text with amount and the variables of text/variables.json, where templates/shop/parts.json: framed-gainable: GainableController.amount names it
text/en/Events/events.json@s/in {h}h {min}min/in {min}min/@text/en/Events/events.json: TIMER: the time text leaves out {h} but shows {min}, so the hours would be missing from the time: the game counts it down to a moment up to a day ahead
text/en/Objectives/window.json@s/{d}d {h}h/{h}h/@text/en/Objectives/window.json: RESETS: the time text leaves out {d} but shows {h}, so the days would be missing
config/animation/clips/shoot.json@s/{ "parts": \["head"\], "rotation"/{ "parts": ["haed"], "rotation"/@config/animation/clips/shoot.json: tracks.2.parts.0: no picture has a part "haed", and no object is named so, so the track moves nothing; the nearest are: head,
templates/ui/text.json@s/"Text": { "style": "title" }/"Text": { "style": "Title" }/@templates/ui/text.json: title: Text.style: there is no text style "Title"; the nearest are: title
config/items/rarities.json@s/"rarityStyle": "rarity-common"/"rarityStyle": "Rarity-Common"/@config/items/rarities.json: common: rarityStyle: there is no text style "Rarity-Common"; the nearest are: rarity-common
config/text-styles.json@s/"wave-reward-black": {/"wave-reward-dark": {/@config/text-styles.json: the game shows texts in the style WaveRewardBlack, which this file does not give
templates/buildings/_solid.json@s/"PathObstacle": { "collider": "HitBox" }/"PathObstacle": {}/@templates/buildings/_solid.json: PathObstacle: it blocks the ground under its collider, and it has none: name one, or give its object one
config/state-machines.json@s/"_mover": { "idleAnimationParam": "idle"/"_mover": { "idleAnimationParam": "Idle"/@config/state-machines.json: _mover: idleAnimationParam: the state machine plays "Idle" on the animator of the unit's template, whose animations are config/animation/hero.json; its animations have no state of that name; the nearest are: idle
config/animation/walker.json@s/"name": "move"/"name": "Move"/@config/animation/walker.json: states.7.name: the state machines ask these animations for the state "move", as other animations spell it, which differs from this one only in case
templates/wood/log.json@s/{ "name": "drop",/{ "name": "Drop",/@templates/wood/log.json: Look.Animator.animations.states.0.name: the game plays the state "drop" on WoodDropController.animator; its animations have no state of that name; the nearest are: Drop
templates/level/spawn-point.json@s/{ "name": "Spawn",/{ "name": "Spwn",/@templates/level/spawn-point.json: Views.Animator.animations: the game plays the state "Spawn" on SpawnPointController.spawnAnimator; its animations have no state of that name; the nearest are: Spwn
config/stat-panels.json@s/"type": "StatPanelConfigHealth"/"type": "StatPanelConfigDamage"/@config/stat-panels.json: health: type: this config reads StatPanelConfigDamage and titles it Gear/STAT_HEALTH, where bonus-damage reads StatPanelConfigDamage and titles it Gear/STAT_DAMAGE
config/stat-panels.json@s/"statTitle": "Gear\/STAT_AREA"/"statTitle": "Gear\/STAT_RELOAD"/@config/stat-panels.json: area-damage: statTitle: this config reads StatPanelConfigAreaDamage and titles it Gear/STAT_RELOAD, where attack-speed
config/currencies.json@s/"<icon=coin>"/"<icon=coin"/@config/currencies.json: coins: currencyIconText: the tag <icon=coin has no '>'
config/currencies.json@s/"<icon=diamond>"/"<icon=diamond> {0}"/@config/currencies.json: diamonds: currencyIconText: nothing fills the placeholder {0}
config/text-styles.json@s/"prefix": "<icon=coin> "/"prefix": "<icon=coins> "/@config/text-styles.json: coin-icon: prefix: the icon tag <icon=coins> names no picture
config/sdk/ads-config.json@delete@config/sdk/ads-config.json: there is no such file, which the game opens by its path as its AdsConfig
config/sdk/haptic-config.json@delete@config/sdk/haptic-config.json: there is no such file, which the game opens by its path as its HapticConfig
config/sdk/timer-utility-global-settings.json@delete@config/sdk/timer-utility-global-settings.json: there is no such file, which the game opens by its path as its GlobalTimerSettings
config/game.json@delete@config/game.json: there is no such file, which the game opens by its path as its StartupConfig
scenes/ingame.json@s/"WaveManager": {}, //@scenes/ingame.json: Level Flow: there is no WaveManager, which the game finds in scenes/ingame, on Level Flow
scenes/app.json@s/"Item Manager": { "ItemManager": {} },//@scenes/app.json: Item Manager: there is no ItemManager, which the game finds in scenes/app, on Item Manager
scenes/ingame.json@/"Ground": "templates\/level\/ground",/d@scenes/ingame.json: Ground: there is no LevelLoadManager, which the game finds in scenes/ingame, on Ground
scenes/metagame.json@s|"Main Menu": "templates/meta-game/main-menu"|"Main Menu": "templates/meta-game/resource-panel"|@scenes/metagame.json: Canvas.Safe Area.Main Menu: templates/meta-game/resource-panel has no MainMenuPanelController or MainMenuButtonController, which the game finds in scenes/metagame, on Canvas/Safe Area/Main Menu; templates/meta-game/main-menu has one
scenes/boot.json@s#"SDK Canvas": "templates/sdk/canvas"#"SDK Canvas": "templates/ui/canvas"#@scenes/boot.json: SDK Canvas: templates/ui/canvas has no SceneTransitionView, which the game finds in scenes/boot, on SDK Canvas/Scene Transition; templates/sdk/canvas has one
config/tutorials/level/first-steps.json@s/TASK_BUILD", "stepIndexToWait": 3/TASK_BUILD", "stepIndexToWait": 30/@config/tutorials/level/first-steps.json: steps.3.objectivesToStart.0.stepIndexToWait: 30 is out of bounds; it must be from 0 to 8, the last step
config/tutorials/level/first-steps.json@s/TASK_BUILD", "stepIndexToWait": 3/TASK_BUILD", "stepIndexToWait": 4/@config/tutorials/level/first-steps.json: steps.3.objectivesToStart.0.stepIndexToWait: 4 is out of bounds; it must be from 3, its own step, to 3, as step 4 puts a task of its own on the banner
config/tutorials/level/first-steps.json@0,/"DialogueComplete", "dialogueConfig": "config\/tutorials\/dialogues\/welcome"/s//"DialogueComplete", "dialogueConfig": "config\/tutorials\/dialogues\/build"/@config/tutorials/level/first-steps.json: steps.0.completeConditions.0.dialogueConfig: config/tutorials/dialogues/build, which no logic of this step or of one before shows
config/services/ingame/revive.json@s/"reviveOfferDuration": 5/"reviveOfferDuration": 500000/@config/services/ingame/revive.json: reviveOfferDuration: 500000 is out of bounds; it must be from 1 to 60
config/combat/attacks.json@s/"projectileSpeed": 16,/"projectileSpeed": -16,/@config/combat/attacks.json: arrow: projectileSpeed: -16 is out of bounds; it must be from 0.1 to 500
templates/units/hero.json@s/"CircleCollider": { "radius": 0.3,/"CircleCollider": { "radius": 30,/@templates/units/hero.json: Feet.CircleCollider.radius: 30 is out of bounds; it must be from 0.01 to 10
config/objectives/daily.json@s/"count": 2, "rewards"/"count": 0, "rewards"/@config/objectives/daily.json: objectives.1.currentRequirementData.count: 0 is out of bounds; it must be from 1 to
config/upgrades/costs/building.json@0,/"amount": 100 }/s//"amount": 1000000000 }/@config/upgrades/costs/building.json: upgradeCostsLevels.0.costs.0.amount: 1000000000 is out of bounds; it must be from 0 to 1000000
config/arsenal/debuffs.json@s/"speedToSet": 0.5,/"speedToSet": 5,/@config/arsenal/debuffs.json: ice: speedToSet: 5, but it is the speed that a frozen unit is slowed to, and config/units/monsters/ranged/tortoise moves at only 0.55
levels/events/02.json@s/"xPosition": 0, "yPosition": 11/"xPosition": 400, "yPosition": 11/@levels/events/02.json: overrideSaveData.units.list.2.xPosition: (400, 11) is off the map, which runs from (-5.5, -0.5) to (5.5, 18.5)
levels/events/02.json@s/"yPosition": 14, "health": 9999/"yPosition": 14, "health": -5/@levels/events/02.json: overrideSaveData.units.list.0.health: -5, but a unit that the level starts with is alive
templates/world-map/hud.json@s|"templates/objectives/button"|"templates/objectives/selector"|@templates/world-map/hud.json: Left.Quests.extends: its TabSelector works only where the ObjectivesWindow above it lists it in tabSelectors, and no ObjectivesWindow is above it
scenes/metagame.json@s|"Main Menu": "templates/meta-game/main-menu",|&"Tab": "templates/objectives/selector",|@scenes/metagame.json: Canvas.Safe Area.Tab: its TabSelector works only where the ObjectivesWindow above it lists it in tabSelectors
templates/meta-game/main-menu.json@s|"templates/badge/tab-inventory"|"templates/upgrades/managers"|@templates/meta-game/main-menu.json: Bar.Inventory Tab.Badge.extends: a second MetaGameItemUpgradeManager in scenes/metagame
config/items/rarities.json@s/"rarityValue": 1,/"rarityValue": 0,/@config/items/rarities.json: uncommon: rarityValue: the rarityValue 0 is given by two entries of allRarityConfig: first at config/items/rarities.json: common: rarityValue, again at config/items/rarities.json: uncommon: rarityValue; each must have its own
config/wave-reward-sets.json@s|"config/wave-rewards/hero/sharp-arrows-1", "config/wave-rewards/hero/swift-bow-1"|"config/wave-rewards/hero/sharp-arrows-1", "config/wave-rewards/hero/sharp-arrows-1"|@config/wave-reward-sets.json: simple: setList.0.set.1: "config/wave-rewards/hero/sharp-arrows-1" is named twice in the list; first at config/wave-reward-sets.json: simple: setList.0.set.0
config/shop/categories.json@s|"instructions": \["config/shop/offers/blue-chest", "config/shop/offers/gold-chest"\]|"instructions": [{ "extends": "config/shop/offers/blue-chest" }, { "extends": "config/shop/offers/blue-chest" }]|@config/shop/categories.json: chests: instructions.1: this entry is given twice in the list; first at config/shop/categories.json: chests: instructions.0
config/units/monsters/bosses.json@0,/"rotatingOrbs": \["config\/arsenal\/rings\/dark"\]/s//"rotatingOrbs": ["config\/arsenal\/rings\/dark", "config\/arsenal\/rings\/dark"]/@attack.rotatingOrbs.1: "config/arsenal/rings/dark" is named twice in the list; first at config/units/monsters/bosses.json:
config/shop/window.json@s#{ "shopCategory": "config/shop/categories/bundles", "categoryTemplate": "templates/shop/categories/bundles" }#{ "shopCategory": "config/shop/categories/starter-pack", "categoryTemplate": "templates/shop/categories/bundles" }#@config/shop/window.json: categoryVisualConfigs.1.shopCategory: "config/shop/categories/starter-pack" is named twice in the list; first at config/shop/window.json: categoryVisualConfigs.0.shopCategory
config/combat/targets.json@s/{ "type": "CategoryTargetingLogic", "categoryId": "TownHouse" }, { "type": "CategoryTargetingLogic", "categoryId": "RoadBlock" }/{ "type": "CategoryTargetingLogic", "categoryId": "TownHouse" }, { "type": "CategoryTargetingLogic", "categoryId": "TownHouse" }/@config/combat/targets.json: town-house: potentialTargetList.1: this entry is given twice in the list; first at config/combat/targets.json: town-house: potentialTargetList.0
templates/units/_unit.json@s/"scaled": \["Figure", "Reach", "Body"\]/"scaled": ["Figure", "Figure", "Body"]/@templates/units/_unit.json: UnitLook.scaled.1: "Figure" is named twice in the list; first at templates/units/_unit.json: UnitLook.scaled.0
config/shop/categories.json@0,/"id": "Coins"/s//"id": "Diamonds"/@config/shop/categories.json: coins: id: the id "Diamonds" is given by two entries of shopCategories: first at config/shop/categories.json: coins: id, again at config/shop/categories.json: diamonds: id; each must have its own
config/upgrades/building-patches.json@s/"receiverCategoryIds": \["Tower", "TownHouse"\]/"receiverCategoryIds": ["Tower", "Tower"]/@config/upgrades/building-patches.json: fighter: receiverCategoryIds.1: "Tower" is named twice in the list; first at config/upgrades/building-patches.json: fighter: receiverCategoryIds.0
config/objectives/achievements.json@s/{ "count": 1000, "rewards"/{ "count": 100, "rewards"/@config/objectives/achievements.json: objectives.0.chain.1.count: 100 is not above 250, the count of the entry before it (config/objectives/achievements.json: objectives.0.chain.0.count)
config/objectives/daily-chests.json@s/{ "count": 40, "rewards"/{ "count": 10, "rewards"/@config/objectives/daily-chests.json: objectives.0.chain.1.count: 10 is not above 20, the count of the entry before it (config/objectives/daily-chests.json: objectives.0.chain.0.count)
templates/units/parts/health-bar.json@s/"mainBar": "Fill", "whiteBar": "Trail"/"mainBar": "Trail", "whiteBar": "Trail"/@templates/units/parts/health-bar.json: HealthBar.whiteBar: points at the same object as mainBar; the two must point at different objects
templates/level/hud.json@s|"extends": "templates/ui/counter", "anchor": "top-right", "position": \[290|"extends": "templates/wood/panel", "anchor": "top-right", "position": [290|@templates/level/hud.json: CoinPanel.extends: a second WoodPanelController in scenes/ingame
scenes/metagame.json@s/"Metagame Manager": { "MetagameManager": {} }/&, "Metagame Manager 2": { "MetagameManager": {} }/@scenes/metagame.json: Metagame Manager 2: a second MetagameManager in scenes/metagame
config/wave-rewards/towers.json@0,/"prerequisiteReward": ".\/heavy-shot-1"/s//"prerequisiteReward": ".\/heavy-shot-3"/@config/wave-rewards/towers.json: heavy-shot-2: waveRewardPrerequisites.0.prerequisiteReward: the prerequisites run in a circle, so none can be offered: config/wave-rewards/towers/heavy-shot-2 needs config/wave-rewards/towers/heavy-shot-3 needs config/wave-rewards/towers/heavy-shot-2
config/wave-rewards/towers.json@0,/"level": 2,/s//"level": 1,/@config/wave-rewards/towers.json: heavy-shot-2: level: 1 is a step of a chain that needs config/wave-rewards/towers/heavy-shot-1, whose level is 1; a step comes after the one it needs
config/objectives/daily.json@0,/"idName": "Daily"/s//"idName": "Weekly"/@config/objectives/daily.json: objectives.0.currentRequirementData.rewards.0.idName: a quest of the group "Test Daily" pays "Weekly" points, but the chests of its tab, the group "dailychest", fill with Daily points
config/spawn-locators.json@s/"2": { "locatorName": "2" }/"2": { "locatorName": "1" }/@config/spawn-locators.json: 2: locatorName: the spawnPoint.locatorName "1" is given by two entries of legend: first at config/spawn-locators.json: 1: locatorName, again at config/spawn-locators.json: 2: locatorName
levels/_level.json@s|"spawnPoint": "config/spawn-locators/2"|"spawnPoint": "config/spawn-locators/1"|@levels/_level.json: map.legend.2.spawnPoint: "config/spawn-locators/1" is named twice in the map
levels/events/02.json@s/"unitId": "Magic Tower 1"/"unitId": "Goblin Melee"/@levels/events/02.json: overrideSaveData.units.list.2.unitId: "Goblin Melee" is a monster, which a level's saved state never holds
scenes/ingame.json@s/"keptMargins": \[-0.2, -0.75, 0.2, 0.15\]/"keptMargins": [0.2, 0.15, -0.2, -0.75]/@scenes/ingame.json: Camera.MainCameraController.keptMargins: [0.2, 0.15, -0.2, -0.75] would take room from what is kept in view
templates/world-map/dot-group.json@0,/"points": \[\[2.3, 3.6\], \[-0.1, 2.45\]\], "width": 0.5/s//"points": [[2.3, 3.6]], "width": 0.5/@templates/world-map/dot-group.json: 1: Paths.Rim.LineRenderer.points: a line of one point draws nothing
config/animation/clips/attack.json@s/{ "parts": \["weapon"\]/{ "parts": ["weapons"]/@config/animation/clips/attack.json: tracks.1.parts.0: no picture has a part "weapons", and no object is named so, so the track moves nothing; the nearest are: weapon
config/game-modes/_revivable.json@/"levelLostConditions": \[/,/^  \]/c "levelLostConditions": null@config/game-modes/_revivable.json: levelLostConditions: required, but missing
config/units/heroes.json@s/"movement": { "speed": 4.4 }/"movement": { "speed": 0 }/@config/units/heroes.json: _hero: movement.speed: 0, but a unit that is not isStatic needs a speed above 0
config/units/buildings.json@s/"minPercent": 67/"minPercent": 30/@config/units/buildings.json: town-house: hpBonusList.0.minPercent: 30: the Gold span, 30 to 100, begins inside the Bronze span, 0 to 33; each percent of health from 0 to 100 needs one medal
config/units/buildings.json@s/"minPercent": 67/"minPercent": 70/@config/units/buildings.json: town-house: hpBonusList.0.minPercent: 70: the Gold span, 70 to 100, begins above the end of the Silver span, 34 to 66
config/game-modes/events.json@s/"itemLevel": 5 },/"itemLevel": 500 },/@config/game-modes/events.json: overrideItemsList.0.itemLevel: 500 is out of bounds; it must be from 1 to 30, as config/items/hunter-bow/rare is 2_Rare, whose maxLevel is 30
config/items/rarities.json@s/"maxLevel": 30,/"maxLevel": 0,/@config/items/rarities.json: rare: maxLevel: 0 is out of bounds; it must be from 1 to 1000
config/items/ember-bow.json@s/"damagePercentageToAdd": 0.01/"damagePercentageToAdd": 100/@config/items/ember-bow.json: defaults: elementalEffectPatch.patches.0.damagePercentageToAdd: 100 is out of bounds; it must be from -1 to 10
config/wave-rewards/towers.json@0,/"damagePercentageToAdd": 0.2/s//"damagePercentageToAdd": 200/@config/wave-rewards/towers.json: heavy-shot-1: aspectContainer.patches.0.damagePercentageToAdd: 200 is out of bounds; it must be from -1 to 10
config/shop/categories.json@s/"priceMultiplier": 1.5/"priceMultiplier": -1.5/@config/shop/categories.json: daily: priceMultiplier: -1.5 is out of bounds; it must be from 0 to 10
config/arsenal/spells.json@s/"hitInterval": 1,/"hitInterval": 0,/@config/arsenal/spells.json: poison-pool: spellBehaviourSettings.hitInterval: 0 is out of bounds; it must be from 0.05 to 60
config/services/ingame/wave-reward.json@s/"buyOfferPriceList": \[30, 45, 60\]/"buyOfferPriceList": []/@config/services/ingame/wave-reward.json: buyOfferSettings.buyOfferPriceList: required, but empty
config/services/ingame/wave-reward.json@s/"buyOfferPriceList": \[30, 45, 60\]/"buyOfferPriceList": [30, 45, 6000000]/@config/services/ingame/wave-reward.json: buyOfferSettings.buyOfferPriceList.2: 6000000 is out of bounds; it must be from 0 to 100000
config/objectives/login.json@0,/"walletId": "Coins", "amount": 150/s//"walletId": "Coins", "amount": 1500000000/@config/objectives/login.json: objectives.0.currentRequirementData.rewards.0.amount: 1500000000 is out of bounds; it must be from 0 to 1000000
text/en/Level/waves.json@s/"WAVE": "Wave",/"WAVE": "",/@text/en/Level/waves.json: WAVE: the text is empty, so nothing would show where the game shows it
config/units/heroes.json@s/"unpauseDelay": 0.4/"unpauseDelay": 400000/@config/units/heroes.json: _hero: interaction.unpauseDelay: 400000 is out of bounds; it must be from 0 to 60
config/shop/special-offers.json@0,/"lifeTimeSeconds": 21600/s//"lifeTimeSeconds": -21600/@config/shop/special-offers.json: forest-gift: lifeTimeSeconds: -21600 is out of bounds
config/arsenal/rings.json@s/"rotationSpeed": 170/"rotationSpeed": 17000000/@config/arsenal/rings.json: fire: rotationSpeed: 17000000 is out of bounds
config/services/app/energy.json@s/"regenerateSeconds": 900/"regenerateSeconds": 900000000/@config/services/app/energy.json: regenerateSeconds: 900000000 is out of bounds
templates/windows/gained.json@s/"pressDrop": 0 }/"pressDrop": 1000000 }/@templates/windows/gained.json: Dimmer.Button.pressDrop: 1000000 is out of bounds
templates/units/_unit.json@s/"hitBoxShare": \[0.45, 0.65\]/"hitBoxShare": [45, 65]/@templates/units/_unit.json: UnitLook.hitBoxShare.0: 45 is out of bounds; it must be from 0.05 to 1
config/services/ingame/unit.json@s/"type": "UnitService",/"type": "UnitService", "heroCollisionDamagePercent": 3,/@config/services/ingame/unit.json: heroCollisionDamagePercent: 3 is out of bounds; it must be from 0 to 1
config/wave-rewards/basics.json@s/"type": "GainWood", "amount": 40/"type": "GainWood", "amount": 40000000/@config/wave-rewards/basics.json: timber: aspectContainer.levelAspects.0.amount: 40000000 is out of bounds; it must be from 0 to 100000
config/units/monsters/families.json@s/"speed": 4, "yOffset": 2.2/"speed": 40000, "yOffset": 2.2/@config/units/monsters/families.json: _jumper: trajectoryPreferences.speed: 40000 is out of bounds; it must be from 0 to 100
templates/arsenal/rings.json@s/"rotationSpeedMultiplier": 3/"rotationSpeedMultiplier": 30000/@templates/arsenal/rings.json: _orb: OrbController.rotationSpeedMultiplier: 30000 is out of bounds; it must be from -10 to 10
templates/level/countdown.json@s/"countDownTextPunchDuration": 0.35/"countDownTextPunchDuration": 350000/@templates/level/countdown.json: Display.WaveCountDownController.countDownTextPunchDuration: 350000 is out of bounds; it must be from 0 to 10
templates/level/hud.json@s/"showHideDuration": 0.35/"showHideDuration": 3500/@templates/level/hud.json: Next Wave.NextWaveButton.showHideDuration: 3500 is out of bounds; it must be from 0 to 60
templates/level/drops.json@s/"dropMoveDuration": 0.7/"dropMoveDuration": -0.7/@templates/level/drops.json: reward: MetaGameResourceController.dropMoveDuration: -0.7 is out of bounds; it must be from 0 to 60
config/services/metagame/camera.json@s/"matchWidthOrHeight": 1,/"matchWidthOrHeight": 100,/@config/services/metagame/camera.json: standard.matchWidthOrHeight: 100 is out of bounds; it must be from 0 to 1
config/services/metagame/camera.json@s/"slim": { "resolution": \[1080, 1920\]/"slim": { "resolution": [1920, 1080]/@config/services/metagame/camera.json: slim.resolution: 1920x1080 is not slimmer than the standard's 1090x1920
templates/items/slot.json@s/"size": 36 }/"size": 36000 }/@templates/items/slot.json: _face: Tile.Amount.Text.size: 36000 is out of bounds; it must be from 1 to 1000
scenes/metagame.json@s/"minimumWidth": 11.25/"minimumWidth": 0/@scenes/metagame.json: Main Camera.Camera.minimumWidth: 0 is out of bounds; it must be from 0.1 to 1000
templates/buildings/towers.json@0,/"isTrigger": true, "radius": 1,/s//"isTrigger": true, "radius": 0,/@templates/buildings/towers.json: plain: RuneSlot.CircleCollider.radius: 0 is out of bounds; it must be from 0.01 to 10
templates/world-map/island.json@0,/"scale": 0.98,/s//"scale": 0,/@templates/world-map/island.json: forest: Island.scale: 0 leaves the object unseen, and nothing grows it
templates/world-map/island.json@0,/"scale": 0.98,/s//"scale": 9800,/@templates/world-map/island.json: forest: Island.scale: 9800 is out of bounds; it must be from -10 to 10
templates/meta-game/flourish.json@0,/"TweenAnimation": { "from": 0, "to": 1, "duration": 0.9/s//"TweenAnimation": { "property": "Alpha", "from": 0, "to": 1, "duration": 0.9/@templates/meta-game/flourish.json: gold-chest: Glow.scale: 0 leaves the object unseen
config/services/app/rate-this-app.json@s#"https://tolvenmark.example/rate"#""#@config/services/app/rate-this-app.json: ratingRequester.storeUrl: required, but empty
config/services/ingame/revive.json@s/"reviveOfferDuration": 5/"reviveOfferDuration": 0/@config/services/ingame/revive.json: reviveOfferDuration: 0 is out of bounds; it must be from 1 to 60
config/combat/hits.json@s/"percentageToLosePerHit": 0.25/"percentageToLosePerHit": 25/@config/combat/hits.json: pierce: percentageToLosePerHit: 25 is out of bounds; it must be from 0 to 1
config/items/bog-cape.json@s/"critChancePercentToAdd": 0.005/"critChancePercentToAdd": 5/@config/items/bog-cape.json: defaults: elementalEffectPatch.patches.0.critChancePercentToAdd: 5 is out of bounds; it must be from -1 to 1
config/sdk/ads-config.json@s/"videoSeconds": 4/"videoSeconds": 400000/@config/sdk/ads-config.json: adMediation.config.network.videoSeconds: 400000 is out of bounds; it must be from 1 to 300
config/build-tool.json@s/"major": 1/"major": -1/@config/build-tool.json: buildVersion.major: -1 is out of bounds; it must be from 0 to 999
config/objectives/daily.json@s/"count": 100,/"count": 100000000,/@config/objectives/daily.json: objectives.3.currentRequirementData.count: 100000000 is out of bounds; it must be from 1 to 1000000, as the group's counts start again every day
config/upgrades/costs/building.json@s/"amount": 260 }/"amount": 26 }/@config/upgrades/costs/building.json: upgradeCostsLevels.2.costs.0.amount: 26 is below 170, what the level before it costs in Coins (config/upgrades/costs/building.json: upgradeCostsLevels.1.costs.0.amount)
config/items/rarities.json@s/"maxLevel": 20,/"maxLevel": 2,/@config/items/rarities.json: uncommon: maxLevel: 2 is below 10, the maxLevel of 0_Common (config/items/rarities.json: common: maxLevel)
config/hero-selection.json@s/"needsUnlocking": true, "metaGameTemplate"/"needsUnlocking": false, "metaGameTemplate"/@config/hero-selection.json: _hero: needsUnlocking: false, yet config/shop/hero-offers.json: bjorn sells the hero "Bjorn" in the shop's "Heroes"
config/tutorials/meta/fuse-items.json@s/{ "type": "CanFuseItems" }//@config/tutorials/meta/fuse-items.json: startConditions: none; a tutorial starts only when one of its start conditions is met
config/items/types.json@0,/"title": "Items\/HUNTER_BOW"/s//"title": ""/@config/items/types.json: hunter-bow: title: required, but empty
config/hero-selection.json@s/"title": "HeroNames\/BJORN", //@config/hero-selection.json: bjorn: title: required, but missing
config/shop/offers.json@s/"title": "Shop\/COIN_SACK", //@config/shop/offers.json: coin-sack: title: required, but missing; the shop shows it on the offer's card
config/tutorials/dialogues.json@0,/"autoSkipDuration": 4.5 }/s//"autoSkipDuration": 4.5, "animationParameter": "Talking" }/@config/tutorials/dialogues.json: welcome: dialogues.0.animationParameter: the line plays "Talking" on the animator of config/tutorials/cast/guide, whose animations are templates/tutorial/parts.json: portrait: Bust.Animator.animations; its animations have no state of that name; the nearest are: talking
templates/tutorial/parts.json@s/"beforeInteractionAnimation": "talking"/"beforeInteractionAnimation": "talkng"/@templates/tutorial/parts.json: guide: SingleInteractableNpc.beforeInteractionAnimation: the NPC plays "talkng" on the animator of its characterAnimationController
templates/tutorial/parts.json@s/{ "name": "talking", "clip": { "length": 0.5/{ "name": "chatting", "clip": { "length": 0.5/@templates/tutorial/parts.json: portrait: Bust.Animator.animations.states: the dialogues' lines play "talking" on these animations unless told otherwise
config/animation/walker.json@s/"name": "talking"/"name": "Talking"/@config/animation/walker.json: states.6.name: the NPCs ask these animations for the state "talking", as other animations spell it, which differs from this one only in case or blanks
config/animation/hero.json@s/"name": "runePlacement"/"name": "rune Placement"/@config/animation/hero.json: states.5.name: the game plays the state "runePlacement" on a unit as it uses an interactable; its animations have no state of that name
config/tutorials/meta/upgrade-item.json@s/"startConditions+"/"startConditions"/@config/tutorials/meta/upgrade-item.json: steps.1.startConditions: written whole, it drops the 1 entry of config/tutorials/steps.json: _first-tap: startConditions, which every step made from it keeps as where it may begin
config/animation/clips/idle.json@s/"except": \["shadow"\]/"except": null/@config/animation/clips/idle.json: tracks.0.except: null, but there is nothing inherited to take back
templates/combat/projectiles.json@s#{ "rune": "config/arsenal/runes/lightning", "viewObject": "Lightning" }#{ "rune": "config/arsenal/runes/ice", "viewObject": "Lightning" }#@templates/combat/projectiles.json: _runed: ProjectileViewController.projectileViewSettings.3.rune: "config/arsenal/runes/ice" is named twice in the list
templates/combat/projectiles.json@/runes\/lightning", "viewObject"/d@templates/combat/projectiles.json: _runed: ProjectileViewController.projectileViewSettings: leaves out the rune "lightning"
config/arsenal/runes.json@s/"power": {/"storm": { "elementName": "Storm", "rueRuneLevelConfigs": [{ "patchCreator": {} }] },\n    "power": {/@templates/combat/projectiles.json: _runed: ProjectileViewController.projectileViewSettings: leaves out the rune "storm" (config/arsenal/runes.json: storm)
config/services/app/sound.json@s/{ "soundContext": "BackgroundMusic" }/{ "soundContext": "Sfx" }/@config/services/app/sound.json: masterSoundSettings.1.soundContext: "Sfx" is named twice in the list
config/services/app/sound.json@s/, { "soundContext": "BackgroundMusic" }//@config/services/app/sound.json: masterSoundSettings: leaves out the sound channel "BackgroundMusic"
config/sdk/id-config.json@s/"Ada", "Bjorn", "Chipp"/"Ada", "Chipp"/@config/sdk/id-config.json: contextList.16.idList: leaves out the hero "Bjorn"
config/sdk/notification-service-config.json@s/"assetName": "Long Away"/"assetName": "Energy Full"/@config/sdk/notification-service-config.json: notificationConfigs.1.assetName: "Energy Full" is named twice in the list
templates/windows/resume-game.json@s#"Frame/Close": null,##@templates/windows/resume-game.json: Frame.Close: a button that does nothing when tapped
config/animation/flier.json@s/"offset": "randomOffset"/"offset": "RandomOffset"/@config/animation/flier.json: states.3.offset: the game sets no float "RandomOffset" on an animator, so the state "move" is never shifted; the nearest are: randomOffset
config/arsenal/spells.json@s/"totalDuration": 2.5, "damageInterval": 0.5/"totalDuration": 2.5, "damageInterval": 25/@config/arsenal/spells.json: flames: spellBehaviourSettings.damageInterval: 25 is above the totalDuration of 2.5, which it must fit in
config/arsenal/debuffs.json@s/"totalDuration": 3.2,/"totalDuration": 0.5,/@config/arsenal/debuffs.json: poison: damageInterval: 0.75 is above the totalDuration of 0.5, which it must fit in
config/items/wolf-pet.json@s/"cooldownPercentageToReduce": 0.005/"cooldownPercentageToReduce": 5/@config/items/wolf-pet.json: defaults: elementalEffectPatch.patches.0.cooldownPercentageToReduce: 5 is out of bounds; it must be from -1 to 0.9
scenes/ingame.json@s/"clearance": 16/"clearance": 16000/@scenes/ingame.json: Camera.MainCameraController.clearance: 16000 is out of bounds; it must be from 0 to 400
scenes/ingame.json@s/"keptMargins": \[-0.2, -0.75, 0.2, 0.15\]/"keptMargins": [-0.2, -75, 0.2, 0.15]/@scenes/ingame.json: Camera.MainCameraController.keptMargins: [-0.2, -75, 0.2, 0.15] is out of bounds; each corner must be at most 5 from 0
templates/effects/hit.json@0,/"lifetime": \[0.18, 0.3\]/s//"lifetime": [0.3, 0.18]/@templates/effects/hit.json: spark: Sparks.ParticleSystem.lifetime: [0.3, 0.18] is backwards; a range is written [min, max], its min first
config/services/app/sound.json@0,/"randomPitchToAddMinMax": \[-0.08, 0.08\]/s//"randomPitchToAddMinMax": [0.08, -0.08]/@config/services/app/sound.json: soundList.2.randomPitchToAddMinMax: [0.08, -0.08] is backwards; a range is written [min, max], its min first
templates/ui/item-frame.json@s/"anchor": \[0.13, 0.15, 0.87, 0.89\]/"anchor": [0.87, 0.89, 0.13, 0.15]/@templates/ui/item-frame.json: Icon.anchor: [0.87, 0.89, 0.13, 0.15] is backwards; a rect is written [min x, min y, max x, max y], each min at most its max
config/services/app/sound.json@0,/"delayBetweenSameClips": 0.06/s//"delayBetweenSameClips": -0.06/@config/services/app/sound.json: soundList.2.delayBetweenSameClips: -0.06 is out of bounds; it must be from 0 to 60
config/sdk/notification-service-config.json@s/"offlineHours": 24/"offlineHours": -24/@config/sdk/notification-service-config.json: notificationConfigs.1.notificationTrigger.offlineHours: -24 is out of bounds; it must be from 1 to 720
templates/units/parts/model.json@s/"strength": 0.7/"strength": 70/@templates/units/parts/model.json: CharacterTint.strength: 70 is out of bounds; it must be from 0 to 1
templates/tutorial/_story-picture.json@s/"property": "Alpha", "from": 0,/"property": "Alpha", "from": 10,/@templates/tutorial/_story-picture.json: TweenAnimation.from: 10 is out of bounds; it must be from 0 to 1, as the alpha it tweens is a share
templates/world-map/map.json@s/"Floor 3", "Floor 4", "Floor 5"/"Floor 3", "Floor 5"/@templates/world-map/map.json: WorldMapController.floor: leaves out the floor piece "Floor 4"
templates/windows/events.json@s/"Card 1", "Card 2", "Card 3"/"Card 1", "Card 3"/@templates/windows/events.json: Content.Page.Card 2: its EventLevelCardController is not among the cardControllers
templates/windows/deck-overview.json@s/"Card 9", "Card 10"\]/"Card 9", "Card 9"]/@templates/windows/deck-overview.json: DeckOverviewScreen.deckCards.9: "Card 9" is named twice in the list; first at templates/windows/deck-overview.json: DeckOverviewScreen.deckCards.8
templates/windows/equip-hero.json@s/"Slot 5", "Slot 6"\] }/"Slot 5"] }/@templates/windows/equip-hero.json: Stage.Equipment.EquippedItemsPanel.slots: leaves out the slot "Slot 6", which the EquippedItemsPanel fills only from this list
templates/windows/equip-hero.json@s/"idEntityPanels": \["Equipment", "Inventory", "Scrolls"\]/"idEntityPanels": ["Equipment", "Inventory"]/@templates/windows/equip-hero.json: EquipHeroScreen.idEntityPanels: leaves out the panel "Scrolls"
templates/windows/buy-offer.json@s/"gainableControllers": \["Other", "Item", "Coins"\]/"gainableControllers": ["Other", "Item"]/@templates/windows/buy-offer.json: Frame.Content.Offer.PopUpOfferController.gainableControllers: leaves out the gainable view "Coins", which the PopUpOfferController fills only from this list; it names each gainable view below it once: Other, Item, Coins
templates/level/stands.json@s/"position": \[0, 2.4\], "scale": 0.0104/"position": [0, 2.4], "scale": 1.04/@templates/level/stands.json: offer: Panel.scale: 1.04 is out of bounds for a canvas in the world
art/ui/tag.variants.json@s/"pink": {"colors": {"#cf94ff"/"pink": {"colors": {"#cf94fe"/@art/ui/tag.variants.json: pink.colors.#cf94fe: the picture art/ui/tag.svg has no colour #cf94fe
config/tutorials/level/spend-wood.json@0,/"targetWoodAmount": 150/s//"targetWoodAmount": -5/@config/tutorials/level/spend-wood.json: startConditions.1.targetWoodAmount: -5 is out of bounds; it must be from 0 to 100000
templates/level/cards.json@s/"levelStarImages": \["Star 1", "Star 2", "Star 3"\]/"levelStarImages": ["Star 1", "Star 2"]/@templates/level/cards.json: reward-card: WaveRewardView.levelStarImages: 2 entries; it must have 3, one for each of the stars of a reward's levels
config/units/buildings.json@s/"Gold", "minPercent": 67/"Bronze", "minPercent": 67/;s/"Bronze", "minPercent": 0,/"Gold", "minPercent": 0,/@config/units/buildings.json: town-house: hpBonusList.2.townHouseHpBonusState: Gold: the Gold span, 0 to 33, lies below the Bronze span, 67 to 100; the medals must rise with the health
config/items/ranger-cape.json@s/"patches": \[{ "type": "AttackConfigPatch", "cooldownPercentageToReduce": 0.005 }\]/"patches": [{ "type": "AttackConfigPatch", "cooldownPercentageToReduce": 0.005 }, { "type": "AttackConfigPatch", "cooldownPercentageToReduce": 0.005 }]/@config/items/ranger-cape.json: defaults: elementalEffectPatch.patches.1: this entry is given twice in the list; first at config/items/ranger-cape.json: defaults: elementalEffectPatch.patches.0
config/sdk/ads-config.json@s/"androidAdUnitId": "rewarded-test"/"androidAdUnitId": ""/@config/sdk/ads-config.json: adMediation.config.androidAdUnitId: required, but empty
config/sdk/id-config.json@s/"contextName": "Sound"/"contextName": "sound"/@config/sdk/id-config.json: contextList.0.contextName: "sound" is no context that the game looks up; it asks for "Sound", the sounds that it plays
config/tutorials/meta/upgrade-new-item.json@s/"clickButtonId": "Upgrade", "handDirection": "RightUp"/"clickButtonId": "Recycle", "handDirection": "RightUp"/@config/tutorials/meta/upgrade-new-item.json: steps.3.logics.0.clickButtonId: "Recycle" is a button of ItemRecycleScreen alone, and the step begins on ItemDetailsScreen
config/tutorials/meta/equip-item.json@s/"clickButtonId": "Invetory"/"clickButtonId": "Shop"/@config/tutorials/meta/equip-item.json: steps.1.logics.0.clickButtonId: "Shop" opens ShopWindow, and the next step begins on EquipHeroScreen
config/tutorials/meta/upgrade-new-item.json@s/"type": "ShowClickButtonHandOnUpgradeableNewItem"/"type": "ShowClickButtonHandOnFuseableItem"/@config/tutorials/meta/upgrade-new-item.json: steps.2.logics.0.type: "ShowClickButtonHandOnFuseableItem" points at an item's tile "FuseItemTile" of ItemFuseScreen alone, and the step begins on EquipHeroScreen
config/tutorials/meta/equip-item.json@s/"type": "ShowClickButtonHandOnItem"/&, "buttonPrefix": "FuseItemTile"/@config/tutorials/meta/equip-item.json: steps.2.logics.0.buttonPrefix: "ShowClickButtonHandOnItem" points at an item's tile "FuseItemTile" of ItemFuseScreen alone
config/tutorials/meta/upgrade-item.json@s/"type": "ShowClickButtonHandOnUpgradeableItem"/&, "buttonPrefix": "Item Tile"/@config/tutorials/meta/upgrade-item.json: steps.2.logics.0.buttonPrefix: "ShowClickButtonHandOnUpgradeableItem" points at an item's tile "Item Tile", which no template holds
config/tutorials/meta/upgrade-item.json@s/"type": "ShowClickButtonHandOnUpgradeableItem"/"type": "ShowClickButtonHandOnUpgradeableTower"/@config/tutorials/meta/upgrade-item.json: steps.2.logics.0.type: "ShowClickButtonHandOnUpgradeableTower" points at a building's card of DeckOverviewScreen or UpgradeUnitsScreen alone, and the step begins on EquipHeroScreen
config/tutorials/steps.json@s/"requiredSkipConditions": "AnyCondition"/"requiredSkipConditions": "AllConditions"/@config/tutorials/steps.json: _first-tap: requiredSkipConditions: AllConditions, but its skips look for 12 windows on top as the step begins
config/services/metagame/tutorial.json@s#"config/tutorials/meta/upgrade-item", #"config/tutorials/meta/upgrade-item", "config/tutorials/level/two-roads", #@config/services/metagame/tutorial.json: allTutorialsInContext.4: expected a metagame::TutorialConfig, found an ingame::TutorialConfig
templates/arsenal/blasts.json@s/"direction": -60, "speed": 22/"direction": -60, "speed": -22/@templates/arsenal/blasts.json: meteor: Falling.ParticleSystem.speed: -22 is out of bounds; it must be from 0 to 10000
config/items/hunter-bow.json@/"legendary": { "extends": "config\/items\/bases\/_bow-legendary" }/d;s/"epic": { "extends": "config\/items\/bases\/_bow-epic" },/"epic": { "extends": "config\/items\/bases\/_bow-epic" }/@config/items/hunter-bow.json: assets: there must be one entry for rarity 4, and there are [common, uncommon, rare, epic]
config/items/types.json@s#"rarityItemConfigs": "config/items/hunter-bow/\*"#"rarityItemConfigs": ["config/items/hunter-bow/common", "config/items/hunter-bow/rare", "config/items/hunter-bow/rare"]#@config/items/types.json: hunter-bow: rarityItemConfigs.2: "config/items/hunter-bow/rare" is named twice in the list; first at config/items/types.json: hunter-bow: rarityItemConfigs.1
templates/level/windows.json@s/"walletId": "Diamonds", "amount": 5,/"walletId": "Diamonds", "amount": -5,/@templates/level/windows.json: reward: Frame.Reroll.SpendCurrencyButton.amount: -5 is out of bounds; it must be from 0 to 1000000
config/shop/categories.json@s/"RandomItemUpgradeCurrencyInstruction", "amount": 5/"RandomItemUpgradeCurrencyInstruction", "amount": -5/@config/shop/categories.json: daily: instructions.1.gainableInstruction.amount: -5 is out of bounds; it must be from 0 to 1000000
templates/windows/item-fuse.json@s/"rarityValueManipulation": 1/"rarityValueManipulation": 100/@templates/windows/item-fuse.json: Forge.Anvil.Result.FuseItemSlotController.rarityValueManipulation: 100 is out of bounds; it must be from -1 to 1
templates/windows/item-apply-fuse.json@s/"FuseStatComparePanel": { "rarityDelta": -1 }/"FuseStatComparePanel": { "rarityDelta": 1 }/@templates/windows/item-apply-fuse.json: Comparison.FuseStatComparePanel.rarityDelta: 1 is out of bounds; it must be from -1 to 0
config/items/bases.json@s/"healAmountPerWaveToAdd": 0.05/"healAmountPerWaveToAdd": 5/@config/items/bases.json: _helmet-uncommon: additiveEffectPatch.patches.0.healAmountPerWaveToAdd: 5 is out of bounds; it must be from -1 to 1
config/animation/clips/death.json@s/\[0.7, -110, "OutQuad"\]/[1.7, -110, "OutQuad"]/@config/animation/clips/death.json: tracks.2.rotation.1.0: 1.7 is out of bounds; it must be from 0 to 1; a key's time is a share of the whole, not seconds
config/services/ingame/unit.json@s/\[0.78, 0.53\], \[1, 1\]/[0.78, 0.53], [10, 1]/@config/services/ingame/unit.json: floaterAnimationSettings.posCurve.4.0: 10 is out of bounds; it must be from 0 to 1
config/animation/clips/attack.json@s/"events": \[0.52\]/"events": [52]/@config/animation/clips/attack.json: events.0: 52 is out of bounds; it must be from 0 to 1
templates/tutorial/level-views.json@s/"dotSpacing": 0.6/"dotSpacing": 0/@templates/tutorial/level-views.json: Dotted Line.Way.Dots.LineRenderer.dotSpacing: a line with a dotSpeed of 2.5 marches only as dots
templates/windows/upgrade-units.json@s/"extraTowerCount": 0/"extraTowerCount": 5000/@templates/windows/upgrade-units.json: UpgradeUnitsScreen.extraTowerCount: 5000 is out of bounds; it must be from 0 to 50
templates/windows/events.json@s/"objectiveGroupId": "EventChest"/"objectiveGroupId": "eventChest"/@templates/windows/events.json: EventsScreen.objectiveGroupId: no objective group has the id "eventChest"; the nearest are: EventChest
templates/sdk/purchase-sheet.json@s/"cancelButton": "Cancel"/"cancelButton": "Buy"/@templates/sdk/purchase-sheet.json: PurchaseSheet.cancelButton: points at the same object as buyButton, which plays another role
templates/level/windows.json@s/"rewardedAdButton": "Watch"/"rewardedAdButton": "Close"/@templates/level/windows.json: revive: ReviveWindow.rewardedAdButton: points at the same object as closeButton, which plays another role
levels/main/10.json@s#"extends": "templates/level/stands/reward-stand"#"extends": "templates/level/spawn-point"#@levels/main/10.json: levelData.decorationContainer.Stand.extends: templates/level/spawn-point is a spawn point
config/items/types.json@s#"equippedFrontSprite": "art/items/ember-bow-worn"#"equippedBackSprite": "art/items/ember-bow-worn"#@config/items/types.json: ember-bow: equippedBackSprite: a hero wears a Bow in front
templates/objectives/row.json@s/"size": \[40, 40\], "scale": 0.8/"size": [40, 40], "scale": 80/@templates/objectives/row.json: Reward.scale: 80 is out of bounds; it must be from -10 to 10
templates/windows/equip-hero.json@s/"scale": 250/"scale": 2500/@templates/windows/equip-hero.json: Stage.Feet.Hero.scale: 2500 is out of bounds; it must be from -1000 to 1000
templates/shop/special-offer-button.json@s/"property": "Scale", "to": 1.1,/"property": "Scale", "to": 110,/@templates/shop/special-offer-button.json: Gift.TweenAnimation.to: 110 is out of bounds; it must be from -10 to 10
templates/event-cards.json@s/"punch": true, "to": 0.05/"punch": true, "to": [0.05, -50]/@templates/event-cards.json: level: TweenAnimation.to: -50 is out of bounds; it must be from -10 to 10
config/services/app/cheats.json@s/"resourceAmount": 100/"resourceAmount": -100/@config/services/app/cheats.json: cheatsConfig.resourceAmount: -100 is out of bounds; it must be from 0 to 100000
config/services/metagame/world-map-visual.json@s/"enemyScaleFactor": 0.9/"enemyScaleFactor": 90/@config/services/metagame/world-map-visual.json: islands.0.enemyScaleFactor: 90 is out of bounds; it must be from -10 to 10
config/objectives/login.json@s/"type": "DelayedActivationObjectiveGroup"/"type": "ObjectiveGroup"/@templates/windows/objectives.json: Frame.Content.Selectors.Login.TabSelector.objectiveGroupId: the group "Test Login" is of the type ObjectiveGroup, which config/objectives/login.json gives it; the Login tab shows one of the type DelayedActivationObjectiveGroup
config/objectives/achievements.json@s/"type": "ObjectiveGroup"/"type": "DelayedActivationObjectiveGroup"/@templates/windows/objectives.json: Frame.Content.Selectors.Achievements.TabSelector.objectiveGroupId: the group "Achievments" is of the type DelayedActivationObjectiveGroup, which config/objectives/achievements.json gives it; the Achievements tab shows one of the type ObjectiveGroup
templates/windows/upgrade-units.json@s#"Ribbon": { "extends": "templates/ui/ribbon"#"Ribbon": { "extends": "templates/ui/toggle"#@templates/windows/upgrade-units.json: Ribbon.Title: no size, anchor or margin gives the box of its text, which stays at 100x100: no template that it or its parent extends has a "Title" that gives one
templates/meta-game/flight.json@s/"sourceParticleSystems": \["."\]/"sourceParticleSystems": []/@templates/meta-game/flight.json: ParticlesMoveToTarget.sourceParticleSystems: required, but empty
templates/windows/deck-overview.json@s/"ItemPanel": { "slots": \["Slot"\] }/"ItemPanel": { "slots": [] }/@templates/windows/deck-overview.json: Frame.Content.Hint.Items.ItemPanel.slots: required, but empty
templates/gain-tiles.json@s#, "art/ui/tag.legendary"\]#]#@templates/gain-tiles.json: item: GainedItemCaption.rarityTags: 4 entries; it must have 5, one for each of the rarities, from common to legendary
templates/items/slot.json@s#, "art/items/signet-ring"\]#]#@templates/items/slot.json: sample: ItemButton.items: 5 entries; it must have 6, one for each of the kinds of item, in their order
art/runes/rune.variants.json@s/"show": \["fire"\]/"show": ["ice"]/@art/runes/rune.variants.json: fire.show: it shows the groups that the variant "ice" shows, "ice" among them, and hides what it hides, so the two draw alike
config/animation/clips/fly.json@s/"parts": \["leg-front", "leg-back"\]/"parts": ["leg-front", "leg-front"]/@config/animation/clips/fly.json: tracks.3.parts.1: "leg-front" is named twice in the list; first at config/animation/clips/fly.json: tracks.3.parts.0
templates/ui/canvas.json@s/"safeArea": "."/"safeArea": ".."/@templates/ui/canvas.json: Safe Area.SafeAreaController.safeArea: it names the canvas's own rect, which the canvas fits to the whole screen
config/units/monsters/bosses.json@s/"randomOffset": 1 }/"randomOffset": 1000 }/@config/units/monsters/bosses.json: bombardier-festive: combatBehaviour.randomOffset: 1000 is out of bounds; it must be from 0 to 30
config/items/bases.json@s/"dodgeChanceToIncrease": 0.04/"dodgeChanceToIncrease": 4/@config/items/bases.json: _cape-uncommon: additiveEffectPatch.patches.0.dodgeChanceToIncrease: 4 is out of bounds; it must be from -1 to 1
templates/wood/panel.json@s/"xSize": 2.2/"xSize": -2.2/@templates/wood/panel.json: HighlightTargetObject.xSize: -2.2 is out of bounds; it must be from 0 to 100
config/services/app/energy.json@s#"getMoreEnergyCost": \[{ "currency": "config/currencies/diamonds"#"getMoreEnergyCost": [{ "currency": "config/currencies/energy"#@config/services/app/energy.json: getMoreEnergyCost.0.currency: "Energy" pays for a purchase that gives "Energy"
config/shop/offers.json@s/"walletId": "Diamonds", "amount": 50 }/"walletId": "Coins", "amount": 50 }/@config/shop/offers.json: coin-sack: prices.0.walletId: "Coins" pays for a purchase that gives "Coins"
config/items/classes.json@s/"upgradeCurrencyWalletId": "UpgradeCurrency Cape"/"upgradeCurrencyWalletId": "UpgradeCurrency Helmet"/@config/items/classes.json: cape: upgradeCurrencyWalletId: the upgradeCurrencyWalletId "UpgradeCurrency Helmet" is given by two entries of allItemClasses
config/upgrades/buildings.json@s/"upgradeCurrencyWalletId": "UpgradeCurrency Cannon Tower 1"/"upgradeCurrencyWalletId": "UpgradeCurrency Varnel Tower 1"/@config/upgrades/buildings.json: cannon-tower: upgradeCurrencyWalletId: the upgradeCurrencyWalletId "UpgradeCurrency Varnel Tower 1" is given by two entries of metaGameBuildingUpgradeables
config/services/app/upgrade.json@s/"Wood Mill 1", "Road Blocker"/"Wood Mill 2", "Road Blocker"/@config/services/app/upgrade.json: metaGameTowerUpgradeUnitIds.7: "Wood Mill 2" has no upgrades among metaGameBuildingUpgradeables
config/objectives/daily-chests.json@s/{ "count": 100, "rewards"/{ "count": 1000, "rewards"/@config/objectives/daily-chests.json: objectives.0.chain.4.count: 1000 is out of bounds; it must be from 1 to 150, as the group's counts start again every day, and its quests pay at most 150 "Daily" points
templates/windows/settings.json@s/"soundContext": "BackgroundMusic"/"soundContext": "Sfx"/@templates/windows/settings.json: Frame.Content.Music.SliderSettingsPanel.setting: the row Sounds drives the setting Sfx_Master_Level too
config/services/metagame/tutorial.json@s/{ "direction": "RightDown"/{ "direction": "RightUp"/@config/services/metagame/tutorial.json: handsTemplates.3.direction: "RightUp" is named twice in the list; first at config/services/metagame/tutorial.json: handsTemplates.2.direction
config/services/metagame/tutorial.json@/"RightDown"/d;s|right-up" },|right-up" }|@config/services/metagame/tutorial.json: handsTemplates: no hand points RightDown, which config/tutorials/meta/upgrade-tower.json: steps.1.logics.0.handDirection asks for
config/services/app/upgrade.json@s|, "config/upgrades/item-patches/\*"||@config/services/app/upgrade.json: upgradePatchLists: no table has the name "Bow_0_Common", nor those of 4 more rarities of its class, by which the items of the class "Bow" look up what their upgrades add
config/arsenal/runes.json@s/"cooldownPercentageToReduce": 0.3 }] } },/"cooldownPercentageToReduce": 0.3 }] } } ] },/;/"cooldownPercentageToReduce": 0.45/d@config/arsenal/runes.json: lightning: rueRuneLevelConfigs: config/wave-rewards/runes.json: greater-lightning-rune: aspectContainer.levelAspects.0.level, by default 1, sets the rune to level 1, which it lacks
config/shop/hero-offers.json@s/"HeroCard Chipp", "amount": 20/"HeroCard Crumbz", "amount": 20/@config/shop/hero-offers.json: chipp: prices.0.walletId: "HeroCard Crumbz" are the cards of the hero "Crumbz", but the offer gives the hero "Chipp"
TABLE

# A part that the code finds in a scene by itself, left out or given twice.
check_each boots <<'TABLE'
scenes/ingame.json@/"MainCameraController": {/,/^      }/d;s/"volume": "." },/"volume": "." }/@scenes/ingame.json: Camera: there is no MainCameraController, which the game finds in scenes/ingame, on Camera
templates/level/ui.json@/"InGameUIManager"/,/] },/d@templates/level/ui.json: there is no InGameUIManager, which the game finds in scenes/ingame, on Level UI
scenes/ingame.json@s/"LockCameraZ": {},/"LockCameraZ": {}, "WaveManager": {},/@scenes/ingame.json: Camera: a second WaveManager in scenes/ingame, where the game finds one, at Level Flow
scenes/boot.json@/"SDK Canvas": "templates\/sdk\/canvas",/d@scenes/boot.json: SDK Canvas.Scene Transition: there is no SceneTransitionView, which the game finds in scenes/boot
templates/sdk/canvas.json@s/"NoInternetWindow"/"RetiredWindow"/;s#"templates/sdk/no-internet-window"#{ "CanvasGroup": {} }#@templates/sdk/canvas.json: No Internet Window: there is no NoInternetWindow, which the game finds in scenes/boot
config/sdk/core-config.json@s/"sceneName": "App Scene"/"sceneName": "Metagame Scene"/@config/sdk/core-config.json: entrySceneRef.sceneName: the scene in scenes/app is not named "Metagame Scene" but "App Scene"
scenes/ingame.json@s|"Wave Countdown": "templates/level/countdown"|&, "Wave Countdown 2": "templates/level/countdown"|@scenes/ingame.json: Wave Countdown 2: a second WaveCountDownController in scenes/ingame, where the game takes the one at Wave Countdown/Display for its only one
TABLE

# An object that makes itself again as it is made.
check_each plays <<'TABLE'
templates/heroes/item-effects.json@s|"golden": { "extends": "./_glow"|"golden": { "extends": "templates/windows/equip-hero"|@templates/heroes/model.json makes templates/heroes/model.json again inside its own making, at its Flip/Figure/head/HelmetGolden/Stage/Feet/Hero, from templates/windows/equip-hero.json: Stage.Feet.Hero
TABLE
((failures == 0))
