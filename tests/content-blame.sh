#!/usr/bin/env bash
# Each row spoils one value of the game's content where an author would, in a base, a shared file or a pattern, and
# content-check must refuse it once, on a line that begins with the file and field that hold the mistake.
#   tests/content-blame.sh CONTENT-CHECK
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
check=$1 work=$(mktemp -d) failures=0
trap 'rm -rf "$work"' EXIT

# FILE, the text to replace in it ("" deletes the file), its replacement, and how the fault's line begins.
rows=(
  'templates/meta-game/tab.json' '"Meta Game Window Change"' '" Meta Game Window Change"'
  'CheckNames: templates/meta-game/tab.json: ButtonController.customSoundId: no sound has the id'
  'config/game-modes/_revivable.json' '"unitCategoryId": "Hero"' '"unitCategoryId": "Heor"'
  'CheckNames: config/game-modes/_revivable.json: levelLostConditions.0.unitCategoryId: no unit category'
  'levels/_level.json' '"W": { "tile": "grass"' '"W": { "tile": "Grass"'
  'levels/_level.json: map.legend.W.tile: the biome'
  'config/drops/_levels.json' '"id": "Ranger_Cape"' '"id": "Ranger_Cpae"'
  'CheckNames: config/drops/_levels.json: tutorial: itemDropInstructions.2.id: no item type'
  'config/wave-rewards/_looks.json' '"unitCategoryId": "Hero"' '"unitCategoryId": "Hreo"'
  'CheckNames: config/wave-rewards/_looks.json: hero: unitCategoryId: no unit category'
  'templates/units/_hero.json' '"Body": { "children": { "Upgraded": { "extends": "templates/units/parts/upgrade-burst" } } }'
  '"Body": { "children": null }' 'templates/units/_hero.json: Body.children: expected an object'
  'templates/level/hud.json' '"extends": "templates/ui/counter", "anchor": "top-right"'
  '"extends": "config/items/bases/_ring-common", "anchor": "top-right"'
  'templates/level/hud.json: CoinPanel.extends: config/items/bases/_ring-common is an asset, where a template'
  'config/game-modes/main.json' '{ "extends": "config/drops/_levels/forest", "levelConfig": "levels/main/01" }'
  '{ "extends": "config/items/bases/_ring-common", "levelConfig": "levels/main/01" }'
  'config/game-modes/main.json: levels.0.extends: config/items/bases/_ring-common is a RarityItemConfig, where a Level'
  'templates/objectives/selector.json' '"size": [186, 44]' '"size+": [186, 44]'
  'templates/objectives/selector.json: Label.size+: expected 2 numbers'
  'config/services/app/wallet.json' '"config/currencies/*"' '"config/flourishes/*"'
  'config/services/app/wallet.json: allCurrencies: config/flourishes/*: none of the'
  'config/services/ingame/rune.json' 'config/arsenal/runes/*' 'config/arsénal/runes/*'
  'config/services/ingame/rune.json: allRuneConfigs: config/arsénal/runes/*: there is no asset below'
  'config/services/ingame/rune.json' 'config/arsenal/runes/*' 'config/arsenal/*'
  'config/services/ingame/rune.json: allRuneConfigs: config/arsenal/*: 23 of the 28 assets below config/arsenal are not of the kind that this list holds, RuneConfig: config/arsenal/debuffs/'
  'templates/windows/objectives.json' '' ''
  'config/services/metagame/windows.json: allWindows: no template is the window Objectives'
  'config/services/app/rate-this-app.json' '' ''
  'config/service-provider.json: serviceContextContainers: the game asks for services that no context lists: RateThisAppService'
  'config/units/monsters/melee.json' '"attack": { "damage": 8 }' '"attack": { "damage": -8 }'
  'config/units/monsters/melee.json: goblin-weak: attack.damage: -8 is out of bounds'
  'config/units/monsters/families.json' '"health": { "maxHealth": 50 }' '"health": { "maxHealth": -50 }'
  'config/units/monsters/families.json: _basic: health.maxHealth: -50 is out of bounds'
  'config/units/monsters/families.json' '"income": 5' '"income": -5'
  'config/units/monsters/families.json: _monster: income: -5 is out of bounds'
  'templates/units/_unit.json' '"UnitHitBox": { "boxCollider": "." }' '"UnitHitBox": {}'
  'templates/units/_unit.json: Body.HitBox.UnitHitBox.boxCollider: required, but missing'
  'config/services/metagame/chest.json' '"chestId": "GoldChest"' '"chestId": "GoldChset"'
  'CheckNames: config/services/metagame/chest.json: chestConfigs.1.chestId: nothing asks for the chest "GoldChset"'
  'config/shop/offers.json' '"iapId": "diamonds_500"' '"iapId": "diamonds_50O"'
  'config/shop/offers.json: diamond-heap: prices.0.iapId: the offer "diamond-heap" has the iapId "diamonds_50O"'
  'config/services/metagame/chest.json' '"rarityOrder": "0,1,0"' '"rarityOrder": "0;1;0"'
  'config/services/metagame/chest.json: chestConfigs.0.itemContents.2.rarityOrder: the rarityOrder "0;1;0" is not'
  'config/drops/_levels.json' '"amount": 70' '"amount": -70'
  'config/drops/_levels.json: forest: itemDropInstructions.0.amount: -70 is out of bounds'
  'config/items/bases.json' '"rarityId": "0_Common"' '"rarityId": "1_Uncommon"'
  'config/items/bases.json: _bow-common: rarityId: the rarity "1" is also given at config/items/bases.json: _bow-unc'
  'config/units/monsters/bosses.json' '"unitId": "Boss 1 small 3er laser"' '"unitId": "boss 1 small 3er laser"'
  'config/units/monsters/bosses.json: watcher-tyrant: unitId: "boss 1 small 3er laser" is no unit id'
  'config/shop/offers.json' '"maxCount": 3,' '"maxCount": 0,'
  'config/shop/offers.json: _thrice-a-day: countable.maxCount: 0 is out of bounds'
  'config/drops/_levels.json' '"minWave": 1, "maxWave": 3' '"minWave": 3, "maxWave": 1'
  'config/drops/_levels.json: forest: itemDropInstructions.1.maxWave: 1 is out of bounds; it must be from 3, its minWave,'
  'templates/windows/deck-overview.json' '"buttonId": "Play"' '"buttonId": "Varnel Tower 3"'
  "CheckNames: templates/windows/deck-overview.json: Footer.Play.ButtonController.buttonId: the button id \"Varnel Tower 3\" is a unit's"
  'scenes/metagame.json' '"Windows": { "anchor": "stretch", "MetaGameWindowParent": {} }' '"Windows": { "anchor": "stretch" }'
  'CheckScenesHoldWhatTheCodeNeeds: scenes/metagame.json: Canvas.Windows: there is no MetaGameWindowParent'
  'templates/upgrades/managers.json' '"MetaGameItemUpgradeManager": {},' ''
  'CheckScenesHoldWhatTheCodeNeeds: templates/upgrades/managers.json: there is no MetaGameItemUpgradeManager'
  'config/shop/offers.json' '"walletId": "Coins", "amount": 1000' '"walletId": "Coin", "amount": 1000'
  'CheckNames: config/shop/offers.json: coin-sack: shopGainables.0.walletId: no currency has the id "Coin"'
  'config/asset-boards/shop.json' '"Foreground_coin-sack_Coins"' '"Foreground_coin-sak_Coins"'
  'CheckNames: config/asset-boards/shop.json: coins: entries.1.keyName: nothing asks for the picture "Foreground_coin-sak_Coins"'
  'config/units/monsters/melee.json' '"extends": "config/units/monsters/families/_melee", "unitId": "Goblin Melee"'
  '"extends": "config/units/buildings/_tower", "unitId": "Goblin Melee"'
  'config/units/monsters/melee.json: goblin: extends: config/units/buildings/_tower is a TowerConfig, where a BaseMonsterConfig'
  'config/items/ember-bow.json' '"rare": { "extends": "config/items/bases/_bow-rare" }'
  '"rare": { "extends": "config/items/bases/_ring-rare" }'
  'config/items/ember-bow.json: rare: extends: config/items/bases/_ring-rare is for Ring items, where a Bow is expected'
  'config/arsenal/spells.json' '"bomb": { "spellViewTemplate"' '"bomb": { "extends": "config/sdk/core-config", "spellViewTemplate"'
  'config/arsenal/spells.json: bomb: extends: config/sdk/core-config is a CoreConfig, where a SpellConfig is expected'
  'config/tutorials/meta/fuse-items.json' '"config/tutorials/steps/_hand", "type": "ShowClickButtonHandOnFuseableItem", "index": 0'
  '"config/services/ingame/particle", "type": "ShowClickButtonHandOnFuseableItem", "index": 0'
  'config/tutorials/meta/fuse-items.json: steps.3.logics.0.extends: config/services/ingame/particle is a ParticleService, where'
  'config/units/monsters/ranged.json' '"extends": "./watcher", "unitId": "Boss minion 3 Laser 20"'
  '"extends": "levels/events/06", "unitId": "Boss minion 3 Laser 20"'
  'config/units/monsters/ranged.json: watcher-elder: extends: levels/events/06 is a LevelConfig, where a BaseMonsterConfig'
  'config/biomes/stony.json' '"extends": "./_biome"' '"extends": "config/services/app/notification"'
  'config/biomes/stony.json: extends: config/services/app/notification is a NotificationService, where a Biome is expected'
  'config/game-modes/main.json' '"levelConfig": "levels/main/02" }' '"levelConfig": "levels/main/01" }'
  'config/game-modes/main.json: levels.1.levelConfig: "levels/main/01" is named twice in the list; first at config/game-modes/main.json: levels.0.levelConfig'
  'templates/windows/objectives.json' '"Daily", "Weekly"' '"Daily", "Daily"'
  'templates/windows/objectives.json: ObjectivesWindow.tabSelectors.2: "Daily" is named twice in the list; first at'
  'templates/windows/objectives.json' '"objectiveGroupId": "Test Weekly"' '"objectiveGroupId": "Test Daily"'
  'templates/windows/objectives.json: Frame.Content.Selectors.Weekly.TabSelector.objectiveGroupId: the group "Test Daily" has a tab already, at templates/windows/objectives.json: Frame.Content.Selectors.Daily.'
  'config/services/metagame/tutorial.json' '"config/tutorials/meta/upgrade-tower",' '"config/tutorials/meta/equip-item",'
  'config/services/metagame/tutorial.json: allTutorialsInContext.2: "config/tutorials/meta/equip-item" is named twice'
  'config/drops/_levels.json' '"id": "Ranger_Cape", "minWave": 2' '"id": "Ranger_Cape", "minWave": 20'
  'config/drops/_levels.json: tutorial: itemDropInstructions.2.minWave: it pays in wave 20, and levels/tutorial/01 has'
  'text/en/Objectives/requirements.json' '"KILL_ENEMIES": "Defeat {count} {count:plural:monster|monsters}"'
  '"KILL_ENEMIES": 123' 'text/en/Objectives/requirements.json: KILL_ENEMIES: expected a text, found 123'
  'config/biomes/_biome.json' '"color": "$laneMiddle"' '"color": "$laneMidle"'
  'config/biomes/_biome.json: palette.tiles.lane.layers.3.color: no biome gives a word for $laneMidle'
  'config/game-modes/_mode.json' '"backgroundMusicId"' '"priceAmount": -5, "backgroundMusicId"'
  'config/game-modes/_mode.json: priceAmount: -5 is out of bounds'
  'config/drops/_levels.json' '"amount": 5, "minWave": 2, "maxWave": 4' '"amount": 5, "minWave": 2, "maxWave": 40'
  'config/drops/_levels.json: stony: itemDropInstructions.2.maxWave: it pays in wave 39, and levels/main/07 has only'
  'templates/units/_unit.json' '"healthBar": "HealthBar"' '"healthBar": "HealthBr"'
  'templates/units/_unit.json: UnitHealthController.healthBar: there is no object "HealthBr"'
  'levels/_level.json' '"surroundings": "T"' '"surroundings": "Q"' "levels/_level.json: map.surroundings: the legend has no 'Q'"
  'levels/_level.json' '"scatterChance": 0.18' '"scatterChance": 18'
  'levels/_level.json: map.scatterChance: 18 is out of bounds; it must be from 0 to 1'
  'levels/_level.json' '"config/wave-reward-sets/full"' '"config/wave-reward-sets/ful"'
  'levels/_level.json: waveRewardsSetContainer: there is no asset "config/wave-reward-sets/ful"'
  'config/units/monsters/families.json' '"templates/units/monsters/flier"' '"templates/nuits/monsters/flier"'
  'config/units/monsters/families.json: _flier: template: there is no asset "templates/nuits/monsters/flier"'
  'config/items/types.json' '"elementId": "Fire"' '"elementId": "Fier"'
  'CheckNames: config/items/types.json: ember-bow: elementId: no element has the id "Fier"'
  'templates/units/_unit.json' '"characterModel": "Model"' '"characterModel": "Mdel"'
  'templates/units/_unit.json: BaseUnitView.characterModel: there is no object "Mdel"'
  'config/shop/offers.json' '"walletId": "Coins", "amount": 150' '"walletId": "Conis", "amount": 150'
  'CheckNames: config/shop/offers.json: coin-pouch: shopGainables.0.walletId: no currency has the id "Conis"'
  'levels/_level.json' '"B": { "tile": "lane"' '"B": { "tile": "Lane"'
  'levels/_level.json: map.legend.B.tile: the biome'
  'levels/_level.json' '"spot": "road-blocker"' '"spot": "road-bloker"'
  'levels/_level.json: map.legend.B.spot: there is no unit "road-bloker" below config/units'
  'config/units/monsters/families.json' '"template": "templates/units/monsters/laser"'
  '"template": "templaets/units/monsters/laser"'
  'config/units/monsters/families.json: _laser: template: "templaets/units/monsters/laser" is no document'"'"'s path'
  'config/game-modes/events.json' '"config/items/hunter-bow/rare"' '"config/items/bases/_bow-rare"'
  'config/game-modes/events.json: overrideItemsList.0.itemConfig: config/items/bases/_bow-rare is a base, to extend'
  'config/shop/categories.json' '"config/shop/offers/coin-hoard"]' '"config/shop/offers/_once"]'
  'config/shop/categories.json: coins: instructions.2: config/shop/offers/_once is a base, to extend'
  'config/hero-selection.json' '"heroConfig": "config/units/heroes/ada"' '"heroConfig": "config/units/heroes/_hero"'
  'config/hero-selection.json: ada: heroConfig: config/units/heroes/_hero is a base, to extend'
  'config/units/buildings.json' '"nextUpgrade": "./varnel-tower-2"' '"nextUpgrade": "./_tower"'
  'config/units/buildings.json: varnel-tower-1: nextUpgrade: config/units/buildings/_tower is a base, to extend'
  'config/currencies.json' '"currencyType": "Diamonds"' '"currencyType": "Coins"'
  'config/currencies.json: diamonds: currencyType: the wallet id "Coins" is also config/currencies/coins'"'"'s'
  'config/objectives/daily-chests.json' '"objectivePointsId": "Daily"' '"objectivePointsId": "daily"'
  'CheckNames: config/objectives/daily-chests.json: objectives.0.requirement.objectivePointsId: no kind of objective points has the id "daily"; the nearest are: Daily (config/objectives/daily.json:'
  'config/units/buildings.json' '"previousUpgrade": "./varnel-tower-1"' '"previousUpgrade": "./varnel-tower-3"'
  'config/units/buildings.json: varnel-tower-2: previousUpgrade: the upgrades run in a circle, varnel-tower-2 -> varnel-tower-3 -> varnel-tower-2, and varnel-tower-3'"'"'s nextUpgrade is varnel-tower-4'
  'config/items/types.json' '"itemName": "Ember"' '"itemName": "Frost"'
  'config/items/types.json: ember-bow: itemName: the item type id "Frost_Bow" is not its rarities'"'"', "Ember_Bow"'
  'config/items/types.json' '"itemClassId": "Bow", "elementId": "Fire"' '"itemClassId": "Ring", "elementId": "Fire"'
  'config/items/types.json: ember-bow: itemClassId: the item type id "Ember_Ring" is not its rarities'"'"', "Ember_Bow"'
  'config/units/monsters/melee.json' '"extends": "config/units/monsters/families/_melee", "unitId": "Goblin Melee"'
  '"extends": "./goblin-weak", "unitId": "Goblin Melee"'
  'config/units/monsters/melee.json: goblin: extends: config/units/monsters/melee/goblin extends itself through config/units/monsters/melee/goblin-weak'
  'config/combat/patterns.json' '' ''
  'there is no file config/combat/patterns.json; 27 fields name assets in it: config/combat/attacks.json: ice-shards: projectilePattern ("config/combat/patterns/ring-7");'
)

for ((i = 0; i < ${#rows[@]}; i += 4)); do
  file=${rows[i]} old=${rows[i + 1]} new=${rows[i + 2]} expected=${rows[i + 3]} folder=$work/$((i / 4))
  cp -al content "$folder"
  rm "$folder/$file"
  if [[ -n $old ]]; then
    python3 -c 'import sys; text = open(sys.argv[1], encoding="utf-8").read(); assert sys.argv[2] in text, sys.argv[2]
open(sys.argv[3], "w", encoding="utf-8").write(text.replace(sys.argv[2], sys.argv[4], 1))' \
      "content/$file" "$old" "$folder/$file" "$new"
  fi
  output=$("$check" "$folder" 2>&1) || true
  # Once, however many files use the value.
  if [[ $(grep -vc ' assets, ' <<<"$output") != 1 ]] ||
    ! awk -v expected="$expected" 'index($0, expected) == 1 { found = 1 } END { exit !found }' <<<"$output"; then
    printf '%s, %s -> %s:\nexpected a single fault beginning "%s", and content-check said\n%s\n\n' \
      "$file" "$old" "$new" "$expected" "$(head -c 2000 <<<"$output")"
    failures=$((failures + 1))
  fi
  rm -rf "$folder"
done
echo "$((${#rows[@]} / 4)) mistakes, $failures blamed elsewhere"
((failures == 0))
