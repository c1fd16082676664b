/*
 * Pins the messages that an author of content gets for a faulty asset: each test writes a document
 * as JSON and expects the file, the field or the fault to be named. Faults surface in three ways:
 * loading throws a ContentError, Check throws one on an asset that did load, or
 * Names::FindUnresolved and Assets::CheckAll return a list of messages. Many documents extend the
 * game's own content, so a renamed id or path there can break a case here. Each test has its own
 * process, so a path redefined in one does not reach another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ids/Names.h"
#include "support/Testing.h"

namespace {

/// An asset that names what nothing is, the field that names it, and what is said of it.
struct UnresolvedName {
  const char* json;
  // The way to the field from the document's root, with list positions counted from 0:
  // "prices.0.walletId" is the walletId of the first price.
  const char* field;
  // Matched as part of the message, so a case may stop before the message does, as the one for
  // "Bows" can.
  const char* fault;
};

/// Loads each asset, and expects the fault at its field among those that content-check reports.
template <std::size_t Count>
void ExpectUnresolved(const UnresolvedName (&cases)[Count]) {
  // Pairs each expected line with the JSON that caused it, so that a failure prints the document
  // and not just the line that was not found.
  std::vector<std::pair<std::string, const char*>> expected;
  for (const auto& [json, field, fault] : cases) {
    const std::string path = test::DefineAsset(json);
    // Loading must succeed here, because a name that nothing answers to is not a load error; it
    // comes out only when FindUnresolved compares the names asked for with the ids given.
    engine::Assets::LoadAny(path);
    expected.emplace_back(fmt::format("{}.json: {}: {}", path, field, fault), json);
  }
  // Asked once, after the loop, so one list has to hold the faults of all the cases together.
  const std::vector<std::string> faults = app::Names::FindUnresolved();
  // Contains looks for the line anywhere in the list, so neither the order of the faults nor
  // others beside the expected ones matter.
  for (const auto& [line, json] : expected) EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(line))) << json;
}

// These documents load and are refused only by Check, which compares values across fields and
// assets. In one of them the iapId "diamonds_8O" ends in the letter O, where the listed
// "diamonds_80" ends in a zero. Patterns that begin with ^ and end with $ pin the whole message,
// and the others pin the telling part. The documents are the keys of the map, so two identical
// ones would count as a single case.
TEST(ContentChecks, RefuseBadIdsAndIncompleteItemsAndOffers) {
  // Each fault, and a pattern of what is said about it.
  const std::map<std::string, std::string> faults = {
      {R"({"extends": "config/items/types/ember-bow", "itemName": "Em|ber"})", "must hold no"},
      {R"({"type": "HeroConfig", "unitId": "Ada, Jr.", "unitCategoryId": "Hero"})", "must hold no"},
      {R"({"type": "WalletService", "allCurrencies": [
           {"type": "ChestKeyCurrency", "currencyTitle": "a,b", "currencyName": "Currencies/KEY_BLUE"}]})",
       "must hold no"},
      {R"({"type": "ItemService", "allItems": ["config/items/types/*"],
           "allItemClasses": [{"extends": "config/items/classes/bow", "itemClassId": "Town House"}]})",
       "both an item class and a building"},
      {R"({"type": "ShopService", "shopCategories": ["config/shop/categories/coins",
           {"extends": "config/shop/categories/diamonds", "id": "coin-pouch"}]})",
       R"(shopCategories.1.id: the category .* has the name "coin-pouch", which the offer config/shop/offers/coin-pouch has too;)"},
      {R"({"type": "ShopService", "shopCategories": [{"extends": "config/shop/categories/diamonds", "instructions": [
           {"extends": "config/shop/offers/diamond-handful", "prices": [{"type": "IAPPrice", "iapId": "diamonds_8O"}]}]}]})",
       "has the iapId \"diamonds_8O\", which config/sdk/iap-config.json does not list; the nearest are: diamonds_80"},
      {R"({"extends": "config/units/pets/wolf", "combatBehaviour": null})",
       "combatBehaviour: a unit that picks targets"},
      {R"({"type": "CategoryVisualConfig", "shopCategory": "config/shop/categories/coins", "isManual": true,
           "categoryTemplate": "templates/shop/categories/coins", "assetBoard": "config/asset-boards/shop/diamonds"})",
       "assetBoard: config/asset-boards/shop/diamonds has no picture \"Foreground_coin-pouch_Coins\" for the offer "
       "coin-pouch"},
      {R"({"extends": "config/shop/offers/coin-sack", "shopGainables": []})", "needs gainables"},
      {R"({"extends": "config/items/types/ember-bow", "rarityItemConfigs": ["config/items/ember-bow/common"]})",
       R"(for rarity 1, and there are \[config/items/ember-bow/common\])"},
      // Two of one id name the id and the other asset, at the one whose name does not say the id; where the id is not
      // its own, at the "extends" that brought it.
      {R"({"extends": "config/items/types/ember-bow",
           "rarityItemConfigs": ["config/items/ember-bow/*", {"extends": "config/items/ember-bow/rare"}]})",
       R"(^config/test/[0-9]+.json: rarityItemConfigs.1.extends: the rarity "2_Rare" is also config/items/ember-bow/rare's$)"},
      {R"({"type": "ItemService", "allItems": ["config/items/types/ember-bow", {"extends": "config/items/types/ember-bow"}]})",
       R"(^config/test/[0-9]+.json: allItems.1.extends: the item type id "Ember_Bow" is also config/items/types/ember-bow's$)"},
      {R"({"type": "WalletService", "allCurrencies": ["config/currencies/coins", {"extends": "config/currencies/coins"}]})",
       R"(^config/test/[0-9]+.json: allCurrencies.1.extends: the wallet id "Coins" is also config/currencies/coins's$)"},
      {R"({"type": "WalletService", "allCurrencies": ["config/currencies/coins",
           {"extends": "config/currencies/diamonds", "assetName": "diamonds", "currencyType": "Coins"}]})",
       R"(^config/test/[0-9]+.json: allCurrencies.1.currencyType: the wallet id "Coins" is also config/currencies/coins's$)"},
      {R"({"type": "LevelService", "gameModes": ["config/game-modes/main", {"extends": "config/game-modes/main"}]})",
       R"(^config/test/[0-9]+.json: gameModes.1.extends: the gameModeId "Main" is also config/game-modes/main's$)"},
      // Entries written in place are named by their place in the list.
      {R"({"type": "IapConfig", "cachedProductCatalogItems": [{"id": "starter_pack"}, {"id": "a"}, {"id": "starter_pack"}]})",
       R"(cachedProductCatalogItems.0 and cachedProductCatalogItems.2 have one product id, "starter_pack")"}};

  for (const auto& [json, complaint] : faults) {
    // Made outside the lambda below, so a document that fails to load fails the test instead of
    // passing for the expected refusal.
    const engine::Asset& asset = test::MakeAsset<engine::Asset>(json);
    // The complaint is a regular expression, so brackets that are meant literally are escaped in
    // the cases, and the running number in config/test/N is matched by [0-9]+.
    EXPECT_THAT([&] { asset.Check(); },
                testing::ThrowsMessage<engine::ContentError>(testing::ContainsRegex(complaint)));
  }
}

// Goes through the kinds of id that content can ask for, from item types to sounds, in plain
// fields, in nested lists and in a level's overrideSaveData. A fault has to name the innermost
// field, so that an author can find it in a long document.
TEST(ContentChecks, ANameThatNamesNothingIsRefusedByFileFieldAndTheNearestIds) {
  // Most wrong names are a slip away from a real one, so the suggestion can be checked too:
  // "Bjron" has two letters swapped and must bring up Bjorn, and "Diamond" lacks the last letter
  // of Diamonds.
  const UnresolvedName cases[] = {
      {R"({"type": "Level", "levelConfig": "levels/main/01",
           "itemDropInstructions": [{"type": "FixedItemRewardDropInstruction", "id": "Huntr_Bow"}]})",
       "itemDropInstructions.0.id", R"(no item type has the id "Huntr_Bow"; the nearest are: Hunter_Bow)"},
      {R"({"extends": "config/shop/offers/coin-sack", "prices": [{"type": "WalletPrice", "walletId": "Diamond"}]})",
       "prices.0.walletId", R"(no currency has the id "Diamond"; the nearest are: Diamonds)"},
      {R"({"extends": "config/shop/offers/coin-sack", "shopGainables": [{"type": "HeroGainable", "heroSelectionId": "Bjron"}]})",
       "shopGainables.0.heroSelectionId", R"(no hero has the id "Bjron"; the nearest are: Bjorn)"},
      {R"({"type": "HeroConfig", "unitId": "Ada 2", "unitCategoryId": "Heroes"})", "unitCategoryId",
       R"(no unit category has the id "Heroes"; the nearest are: Hero)"},
      {R"({"extends": "config/items/types/ember-bow", "itemClassId": "Bows"})", "itemClassId",
       R"(no item class has the id "Bows")"},
      {R"({"extends": "config/items/types/ember-bow", "itemClassId": "Bow", "elementId": "Fir"})", "elementId",
       R"(no element has the id "Fir"; the nearest are: Fire)"},
      {R"({"extends": "levels/main/02", "overrideSaveData": {"units": {"list": [{"unitId": "Town Hose"}]}}})",
       "overrideSaveData.units.list.0.unitId", R"(no unit has the id "Town Hose"; the nearest are: Town House)"},
      {R"({"extends": "levels/main/02", "overrideSaveData": {"units": {"list": [{"unitId": "Ada", "equipedRuneName": "fier"}]}}})",
       "overrideSaveData.units.list.0.equipedRuneName", R"(no rune has the id "fier"; the nearest are: fire)"},
      {R"({"extends": "levels/main/02", "overrideSaveData": {"selectedWaveRewardsNames": {"list": [{"waveRewardName": "sharp-arrows-9"}]}}})",
       "overrideSaveData.selectedWaveRewardsNames.list.0.waveRewardName",
       R"(no wave reward has the id "sharp-arrows-9"; the nearest are: sharp-arrows-1)"},
      {R"({"type": "HeroConfig", "unitId": "Ada 3", "unitCategoryId": "Hero", "walkSoundId": "Hero Wlak"})",
       "walkSoundId", R"(no sound has the id "Hero Wlak"; the nearest are: Hero Walk)"},
      {R"({"extends": "config/objectives/daily", "objectives": [{"type": "Objective", "requirement": {"type": "SpendCurrencyRequirement", "walletId": "Coin"}}]})",
       "objectives.0.requirement.walletId", R"(no currency has the id "Coin"; the nearest are: Coins)"},
      {R"({"extends": "config/objectives/daily", "objectives": [{"type": "Objective", "requirement": {"type": "UnitDiedRequirement", "unitCategoryId": "Monstr"}}]})",
       "objectives.0.requirement.unitCategoryId", R"(no unit category has the id "Monstr"; the nearest are: Monster)"},
      {R"({"extends": "config/combat/targets/hero", "potentialTargetList": [{"type": "CategoryTargetingLogic", "categoryId": "Heros"}]})",
       "potentialTargetList.0.categoryId", R"(no unit category has the id "Heros"; the nearest are: Hero)"},
      {R"({"extends": "config/tutorials/meta/equip-item", "steps": [{"logics": [{"type": "ShowClickButtonHandOnItem", "itemTypeId": "Rangr_Cape"}]}]})",
       "steps.0.logics.0.itemTypeId", R"(no item type has the id "Rangr_Cape"; the nearest are: Ranger_Cape)"},
  };

  ExpectUnresolved(cases);
}

// One slip, a copied id, causes two troubles: "Coin Drop" has two givers, and "Coin Collect Begin"
// has none. The test wants them told as one fault, placed at the second giver, because putting
// that id right cures both.
TEST(ContentChecks, AnIdGivenTwiceIsRefusedOnceAtTheSecondGiverWithWhatItLeftWithoutOne) {
  // The second sound's clip says that it was another sound, whose id a game mode still asks for.
  const std::string sounds = test::DefineAsset(R"({"type": "SoundService", "soundList": [
      {"id": "Coin Drop", "audioClips": ["audio/effects/coin-drop"]},
      {"id": "Coin Drop", "audioClips": ["audio/effects/coin-collect-start"]}]})");
  // Check must not throw over the doubled id; the fault is expected later, from FindUnresolved.
  engine::Assets::Load<engine::Asset>(sounds).Check();
  // This mode asks for the id that the second sound should have had, which gives the fault its
  // second half.
  const std::string mode =
      test::DefineAsset(R"({"extends": "config/game-modes/main", "backgroundMusicId": "Coin Collect Begin"})");
  engine::Assets::LoadAny(mode);
  std::vector<std::string> faults = app::Names::FindUnresolved();
  // Keeps the faults that mention "Coin ", with the blank, which both "Coin Drop" and "Coin
  // Collect Begin" contain. Faults about other content would upset the exact count below.
  std::erase_if(faults, [](const std::string& fault) { return fault.find("Coin ") == std::string::npos; });
  // ElementsAre allows exactly one fault, so a separate one for the mode's missing sound would
  // fail the test. In the expected text {0} is the path of the sounds, for both givers, and {1}
  // that of the mode.
  EXPECT_THAT(faults,
              testing::ElementsAre(fmt::format(
                  R"({0}.json: soundList.1.id: the sound id "Coin Drop" is also given at {0}.json: soundList.0.id; )"
                  R"(so no sound has the id "Coin Collect Begin", which {1}.json: backgroundMusicId asks for)",
                  sounds, mode)));
}

// A wrong name in a base reaches every asset that extends it. Reported per heir, one slip would
// fill the list and point at files that do not contain it.
TEST(ContentChecks, ANameThatABaseWroteIsRefusedOnceAgainstTheBase) {
  engine::Assets::Define("config/blamed/_drops", R"({"type": "Level", "levelConfig": "levels/main/01",
      "itemDropInstructions": [{"type": "FixedItemRewardDropInstruction", "id": "Hunter_Bwo"}]})");
  // The heirs write nothing but "extends", so the wrong id they hold can come only from the base.
  // Two of them are needed to show that the fault is not repeated.
  for (const char* heir : {"config/blamed/first", "config/blamed/second"}) {
    engine::Assets::Define(heir, R"({"extends": "config/blamed/_drops"})");
    engine::Assets::LoadAny(heir);
  }
  std::vector<std::string> faults = app::Names::FindUnresolved();
  std::erase_if(faults, [](const std::string& fault) { return fault.find("Hunter_Bwo") == std::string::npos; });
  // Exactly one fault may remain, and it must start with the base's file. The end of the message,
  // after the wrong id, is left open.
  EXPECT_THAT(faults,
              testing::ElementsAre(testing::StartsWith(
                  R"(config/blamed/_drops.json: itemDropInstructions.0.id: no item type has the id "Hunter_Bwo")")));
}

// Each value here has the right type and passes loading, but makes no sense beside other content:
// a reward for wave 9 in a level with fewer waves, an offer that gives 0 coins, or a scene without
// the object it must begin with. Check has to find these and name the field.
TEST(ContentChecks, ValuesNoAuthorMeansAreRefusedByField) {
  const std::map<std::string, std::string> faults = {
      {R"({"type": "Level", "levelConfig": "levels/main/01",
           "itemDropInstructions": [{"type": "FixedCurrencyRewardDropInstruction", "id": "Diamonds", "minWave": 9}]})",
       "itemDropInstructions.0.minWave: it pays in wave 9, and levels/main/01 has only"},
      {R"({"extends": "config/shop/offers/coin-sack", "shopGainables": [{"type": "Currency", "walletId": "Coins", "amount": 0}]})",
       "shopGainables.0.amount: 0, but an offer gives 1 or more"},
      {R"({"type": "StartupConfig", "firstScene": "scenes/nope"})", "firstScene: there is no asset \"scenes/nope\""},
      {R"({"type": "StartupConfig", "firstScene": "scenes/metagame"})",
       "firstScene: scenes/metagame holds no Initializer, which the first scene begins with; it is in scenes/boot"},
      {R"({"type": "CoreConfig", "entrySceneRef": {"path": "scenes/boot", "sceneName": "App Scene"}})",
       "entrySceneRef.path: scenes/boot holds no AppManager, which the entry scene begins with; it is in scenes/app"},
      {R"({"type": "SceneConfig", "allScenes": [{"path": "scenes/app", "sceneName": "App Scene"}]})",
       "allScenes.0.path: scenes/app holds no Initializer, which the first scene begins with"},
      {R"({"extends": "config/services/app/upgrade", "metaGameBuildingUpgradeables": [
           {"extends": "config/upgrades/buildings/town-house", "upgradeCostId": "Buildings"}]})",
       "upgradeCostId: there is no table \"Buildings\" among config/services/app/upgrade.json: upgradeCosts; the "
       "nearest "
       "are: Building"}};

  for (const auto& [json, complaint] : faults) {
    const engine::Asset& asset = test::MakeAsset<engine::Asset>(json);
    // The complaint is plain text here, not a pattern, so its dots and quotes stand for
    // themselves.
    EXPECT_THAT([&] { asset.Check(); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(complaint)))
        << json;
  }
}

/// A rule that finds a part left out blames the null that took it back, such as in a base that many units extend.
TEST(ContentChecks, APartThatABaseTookBackIsRefusedAtItsNull) {
  // The null sits in this base, which removes the combatBehaviour that the tower would have passed
  // on.
  engine::Assets::Define("config/units/buildings/_unarmed",
                         R"({"extends": "config/units/buildings/varnel-tower-1", "combatBehaviour": null})");
  // Loading the heir succeeds, as a missing part is no load error in itself; the rule that needs
  // the part runs in Check.
  const engine::Asset& tower = test::MakeAsset<engine::Asset>(R"({"extends": "config/units/buildings/_unarmed"})");
  // The message must start with the base's file, where the null is written. The heir's own file
  // would send the author to a document that says nothing of combatBehaviour.
  EXPECT_THAT([&] { tower.Check(); },
              testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(
                  "config/units/buildings/_unarmed.json: combatBehaviour: a unit that picks targets")));
}

// Numbers outside their range are refused while loading, before any code can use them. The cases
// stand just past a limit, such as a burstCount of 0 where 1 is the least, or far past it, such as
// 1000000000 projectiles where 64 is the most.
TEST(ContentChecks, CountsAndDelaysThatTheCodeLoopsOverOrWaitsOnAreBoundedByFileAndField) {
  const std::pair<std::string, std::string> faults[] = {
      {R"({"type": "ProjectilePattern", "projectileCount": 1000000000})",
       "projectileCount: 1000000000 is out of bounds; it must be from 1 to 64"},
      {R"({"type": "BurstPattern", "burstCount": 0})", "burstCount: 0 is out of bounds; it must be from 1 to 64"},
      {R"({"extends": "config/services/ingame/wave-reward", "offerWindowShowDelay": 1e9})",
       "offerWindowShowDelay: 1000000000 is out of bounds; it must be from 0 to 60"},
      {R"({"type": "RotatingOrbConfig", "orbCount": -1})", "orbCount: -1 is out of bounds; it must be from 0 to 64"},
      // A rarity past the last draws a card of grey placeholders.
      {R"({"extends": "config/shop/offers/coin-sack",
           "shopGainables": [{"type": "Item", "itemTypeId": "Night_Bow", "rarity": 7}]})",
       "shopGainables.0.rarity: 7 is out of bounds; it must be from 0 to 4"},
      {R"({"type": "Level", "levelConfig": "levels/main/01",
           "itemDropInstructions": [{"type": "FixedCurrencyRewardDropInstruction", "id": "Coins", "amount": -3}]})",
       "itemDropInstructions.0.amount: -3 is out of bounds; it must be from 0 to 1000000"},
      {R"({"extends": "config/game-modes/main", "priceAmount": -5})",
       "priceAmount: -5 is out of bounds; it must be from 0 to 1000000"},
      {R"({"extends": "config/shop/offers/coin-sack", "prices": [{"type": "WalletPrice", "walletId": "Diamonds", "amount": -50}]})",
       "prices.0.amount: -50 is out of bounds; it must be from 0 to 1000000"}};
  for (const auto& [json, complaint] : faults) {
    // Defined apart from the load, because the expected message needs the path and only the load
    // is meant to throw.
    const std::string path = test::DefineAsset(json);
    // File, field and bounds are matched as one unbroken text, so a message that named another
    // field in between would not pass.
    EXPECT_THAT([&] { engine::Assets::LoadAny(path); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(path + ".json: " + complaint)))
        << json;
  }
}

/// What shipped types need, refused as content is loaded, by the file that lacks it or wrote it.
TEST(ContentChecks, ShippedTypesRefuseWhatTheyCannotUse) {
  // The faults differ in kind: a required field left out, a number where the name of a game mode
  // belongs, and a colour that breaks off early, as "#c4914" has five digits where "#rrggbb" takes
  // six.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"type": "DialogueCharacterConfig"})", "characterTemplate: required, but missing"},
      {R"({"extends": "config/game-modes/tutorial", "gameModeId": 7})",
       "gameModeId: 7 is not one of: None, Main, Events, Tutorial"},
      // A biome's tile that takes a word counts as written where the word was.
      {R"({"extends": "config/biomes/forest", "palette": {"words": {"laneRim": "#c4914"}}})",
       "palette.words.laneRim: expected \"#rrggbb\""},
  };
  for (const auto& [json, complaint] : faults) {
    // MakeAsset stands inside the lambda since the load itself must throw. The path it picks is
    // not known here, so the file's name is matched by a pattern, and the complaint is read as
    // part of that pattern.
    EXPECT_THAT([&] { test::MakeAsset<engine::Asset>(json); },
                testing::ThrowsMessage<engine::ContentError>(
                    testing::ContainsRegex("config/test/[0-9]+.json: " + std::string(complaint))))
        << json;
  }
}

// Each case extends a working template and sets one reference of one component to null, so the
// null is the only thing that can be at fault. Loading must refuse it rather than leave the gap
// for the running game to meet.
TEST(ContentChecks, APartThatAUnitOrASpotFollowsMustBeGiven) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"extends": "templates/units/hero", "HeroController": {"heroBody": null}})", "HeroController.heroBody"},
      {R"({"extends": "templates/units/hero", "HeroController": {"unitInteractionController": null}})",
       "HeroController.unitInteractionController"},
      {R"({"extends": "templates/units/hero", "HeroController": {"resourceDropCollectorCollider": null}})",
       "HeroController.resourceDropCollectorCollider"},
      {R"({"extends": "templates/units/monsters/walker", "WalkingMonsterController": {"pathAgent": null}})",
       "WalkingMonsterController.pathAgent"},
      {R"({"extends": "templates/buildings/spots/plain", "BuildingSpotController": {"buildCostPanel": null}})",
       "BuildingSpotController.buildCostPanel"},
      {R"({"extends": "templates/buildings/spots/plain", "BuildingSpotController": {"highlightHandler": null}})",
       "BuildingSpotController.highlightHandler"},
  };
  int index = 0;
  for (const auto& [json, field] : cases) {
    // A number per case gives each document a path of its own, from templates/needy-part-0 to
    // templates/needy-part-5, and the message is then checked against just that path.
    const std::string path = fmt::format("templates/needy-part-{}", index++);
    engine::Assets::Define(path, json);
    EXPECT_THAT([&] { engine::Assets::LoadAny(path); },
                testing::ThrowsMessage<engine::ContentError>(
                    testing::HasSubstr(fmt::format("{}.json: {}: required, but missing", path, field))))
        << json;
  }
}

/// A document, and what its refusal says after its file's name.
struct Refusal {
  const char* json;
  // Begins with the field, since it is matched directly after "FILE.json: ".
  const char* fault;
};

/// Loads each document, as PREFIX-N, and expects its refusal to name its file and then say `fault`.
void ExpectEachRefused(std::string_view prefix, std::span<const Refusal> cases) {
  // Counts from 0 on every call, so calls within one test need different prefixes, or the later
  // documents would take the paths of the earlier ones.
  int index = 0;
  for (const auto& [json, fault] : cases) {
    // The prefix "templates/nulled" gives templates/nulled-0, templates/nulled-1 and so on, so the
    // number in a failed message tells which case it was.
    const std::string path = fmt::format("{}-{}", prefix, index++);
    engine::Assets::Define(path, json);
    EXPECT_THAT(
        [&] { engine::Assets::LoadAny(path); },
        testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(fmt::format("{}.json: {}", path, fault))))
        << json;
  }
}

// A null in a document takes back something inherited. It is refused where nothing of that name
// was inherited, which is how a misspelt key such as "TileMapColider" or "Ribon" shows itself, and
// where the part it removes is required.
TEST(ContentChecks, ANullThatTakesBackNothingOrWhatTheCodeNeedsIsRefusedByFileAndField) {
  // The case with MetaGameItemUpgradeManager extends nothing at all, so there a null can have
  // nothing to take back, however well the name is spelt.
  const Refusal templates[] = {
      {R"({"extends": "templates/ui/frame", "Bogus_Component": null})",
       "Bogus_Component: null, but there is nothing inherited to take back"},
      {R"({"extends": "templates/level/ground", "children": {"Tiles": {"TileMapColider": null}}})",
       "Tiles.TileMapColider: null, but there is nothing inherited to take back"},
      {R"({"extends": "templates/ui/frame", "children": {"Ribon": null}})",
       "Ribon: null, but there is no such child to remove"},
      {R"({"MetaGameItemUpgradeManager": null, "MetagameUnitUpgradeManager": {}})",
       "MetaGameItemUpgradeManager: null, but there is nothing inherited to take back"},
      {R"({"extends": "templates/windows/objectives", "ObjectivesWindow": {"tabSelectors": null}})",
       "ObjectivesWindow.tabSelectors: required, but missing"},
      {R"({"extends": "templates/windows/objectives", "ObjectivesWindow": {"tabControllers": null}})",
       "ObjectivesWindow.tabControllers: required, but missing"},
  };
  ExpectEachRefused("templates/nulled", templates);
  // Kept apart from the templates because a call takes one prefix, and these documents belong
  // under config. The last case holds an empty list instead of a null, and has a message of its
  // own, "required, but empty".
  const Refusal assets[] = {
      {R"({"extends": "config/tutorials/meta/equip-item", "steps": [{"logics": null}]})",
       "steps.0.logics: null, but there is nothing inherited to take back"},
      {R"({"extends": "config/shop/offers/coin-sack", "bonus": {"amount": null}})",
       "bonus.amount: null, but there is nothing inherited to take back"},
      {R"({"extends": "config/biomes/forest", "palette": null})", "palette: required, but missing"},
      {R"({"extends": "config/services/app/item", "allItems": []})", "allItems: required, but empty"},
  };
  ExpectEachRefused("config/nulled", assets);
}

TEST(ContentChecks, AComponentTheGameFindsInASceneIsRequiredThere) {
  // Without it the upgrade button asks, and nobody answers.
  engine::Assets::Define("templates/upgrades/managers", R"({"MetagameUnitUpgradeManager": {}})");
  // CheckAll returns its faults instead of throwing, and covers all content, so the test looks for
  // its own fault among whatever else is listed.
  const std::vector<std::string> faults = engine::Assets::CheckAll();
  // The file blamed is the template that lacks the manager, while the scene and the object in it
  // are named as the place where the game looks.
  EXPECT_THAT(faults,
              testing::Contains(testing::HasSubstr(
                  "templates/upgrades/managers.json: there is no MetaGameItemUpgradeManager, which the game finds in "
                  "scenes/metagame, on Upgrade Managers")));
}

TEST(ContentChecks, AnAssetTheGameOpensByItsPathIsOfTheClassThatItTakes) {
  // The game would stop at its start; content-check names the file and its type.
  engine::Assets::Define("config/sdk/haptic-config", R"({"type": "TimeConfig"})");
  // The message has to give both classes, the HapticConfig that the game expects and the
  // TimeConfig that the file declares, so the author sees which "type" to put right.
  EXPECT_THAT(engine::Assets::CheckAll(),
              testing::Contains(testing::HasSubstr("config/sdk/haptic-config.json: type: the game opens "
                                                   "config/sdk/haptic-config as its HapticConfig, and this makes it a "
                                                   "TimeConfig")));
}

// Tags and layers are fixed sets, and a name from one does not count in the other: "TileMap" is a
// tag, yet is refused as a layer.
TEST(ContentChecks, TagsAndLayersAreTheOnesTheCodeKnows) {
  // Where a document has two faults, the case pins which is told first: the tag before the layer,
  // and the object's layer before its collider's "meets". In the last case "Hero" is a known
  // layer, so the fault is at position 1.
  const Refusal cases[] = {
      {R"({"extends": "templates/level/ground", "children": {"Tiles": {"tag": "Map", "layer": "TileMap"}}})",
       R"(Tiles.tag: there is no tag "Map"; the tags are: TileMap, HitBox)"},
      {R"({"extends": "templates/level/ground", "children": {"Tiles": {"layer": "TileMap"}}})",
       R"(Tiles.layer: there is no layer "TileMap")"},
      {R"({"layer": "Monstr", "CircleCollider": {"meets": ["Hero", "Atack"]}})",
       R"(layer: there is no layer "Monstr"; the nearest are: Monster)"},
      {R"({"CircleCollider": {"meets": ["Hero", "Atack"]}})",
       R"(CircleCollider.meets.1: there is no layer "Atack"; the nearest are: Attack)"},
  };
  ExpectEachRefused("templates/labelled", cases);

  // A base's slip is the base's, whichever template extends it.
  engine::Assets::Define("templates/_labelled", R"({"CircleCollider": {"meets": ["Atack"]}})");
  // The heir adds nothing of its own, so the unknown layer can only be the base's.
  engine::Assets::Define("templates/labelled-heir", R"({"extends": "templates/_labelled"})");
  EXPECT_THAT([] { engine::Assets::LoadAny("templates/labelled-heir"); },
              testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(
                  R"(templates/_labelled.json: CircleCollider.meets.0: there is no layer "Atack")")));
}

// A wave is written as a short phrase, and the bounds apply to the values read from it. The
// message therefore names a field that the author never typed, such as groups.0.delay.
TEST(ContentChecks, AWavesCountsAndWaitsAreBoundedWhereTheyAreDeclared) {
  // In "waves.0.1" the 0 is the position in the list and the 1 is the key "1". A wait at the start
  // of a phrase becomes the delay of its group, and one between monsters the delay of the step
  // that follows: "3 goblin, wait 90, 1 goblin" puts 90 in steps.1.
  const Refusal cases[] = {
      {R"({"extends": "levels/main/02", "waves": [{"countdown": 15, "1": "10000 goblin every 1.2"}]})",
       "waves.0.1.groups.0.monsterGroup.steps.0.count: 10000 is out of bounds; it must be from 0 to 100"},
      {R"({"extends": "levels/main/02", "waves": [{"countdown": 15, "1": "wait 1000000, 3 goblin every 2.5"}]})",
       "waves.0.1.groups.0.delay: 1000000 is out of bounds; it must be from 0 to 60"},
      {R"({"extends": "levels/main/02", "waves": [{"countdown": 15, "1": "3 goblin, wait 90, 1 goblin"}]})",
       "waves.0.1.groups.0.monsterGroup.steps.1.delay: 90 is out of bounds; it must be from 0 to 60"},
      {R"({"extends": "levels/main/02", "waves": [{"countdown": 15, "1": "3 goblin every 3600"}]})",
       "waves.0.1.groups.0.monsterGroup.steps.0.interval: 3600 is out of bounds; it must be from 0 to 60"},
  };
  ExpectEachRefused("levels/bounded", cases);
}

TEST(ContentChecks, AMessageQuotesALinesWorthAndNamesAKeyMisspeltByCase) {
  // A name of 100,000 letters, far longer than any message should be, to show that what a message
  // quotes is cut.
  const std::string longName(100'000, 'Z');
  const std::string longKey = fmt::format(R"({{"extends": "templates/ui/frame", "{}": 1}})", longName);
  // The doubled braces are how a format string writes a single brace; the lone pair after "goblin"
  // takes the long name.
  const std::string longPhrase = fmt::format(
      R"({{"extends": "levels/main/02", "waves": [{{"countdown": 15, "1": "8 goblin{} every 1.2"}}]}})", longName);
  // One document has the long text as a key and the other inside a wave's phrase, as both kinds of
  // text are quoted in messages.
  for (const auto& [path, json] : {std::pair{"templates/long-key", longKey}, {"levels/long-phrase", longPhrase}}) {
    engine::Assets::Define(path, json);
    // Caught by hand, because three things are asked of the same message: its length, its start
    // and a part of its text.
    try {
      engine::Assets::LoadAny(path);
      // Reached only when the load does not throw, which would otherwise let the test pass without
      // checking anything.
      ADD_FAILURE() << path << " was taken";
    } catch (const engine::ContentError& error) {
      // With the name quoted in full, the message would run to more than 100,000 characters.
      EXPECT_LT(std::string_view(error.what()).size(), 400u) << path;
      // However much is cut, the file's name must still come first.
      EXPECT_THAT(error.what(), testing::StartsWith(fmt::format("{}.json: ", path)));
      EXPECT_THAT(error.what(), testing::HasSubstr("characters)"));
    }
  }

  // Known keys are matched by exact case, so "Extends" inherits nothing and must be refused, not
  // ignored. "Imagee" resembles a component more than a key, and gets the nearest type instead.
  const Refusal cases[] = {
      {R"({"Extends": "templates/ui/frame"})", R"(Extends: a misspelt key; the nearest known key is "extends")"},
      {R"({"extends": "templates/ui/frame", "Size": [10, 10]})",
       R"(Size: a misspelt key; the nearest known key is "size")"},
      {R"({"extends": "templates/ui/frame", "children": {"Ribbon": {"Children": {}}}})",
       R"(Ribbon.Children: a misspelt key; the nearest known key is "children")"},
      {R"({"extends": "templates/ui/frame", "Imagee": {}})",
       R"(Imagee: there is no type "Imagee"; the nearest are: Image)"},
  };
  ExpectEachRefused("templates/cased", cases);
  // The same slip in assets, where the last case has it inside a list within a list, and the
  // message must give the whole way there.
  const Refusal assets[] = {
      {R"({"Extends": "config/shop/offers/coin-sack"})",
       R"(Extends: a misspelt key; the nearest known key is "extends")"},
      {R"({"extends": "config/shop/offers/coin-sack", "Title": "Shop/COINS"})",
       R"(Title: a misspelt key; the nearest known key is "title")"},
      {R"({"extends": "config/tutorials/meta/equip-item", "steps": [{"logics": [{"Extends": "config/tutorials/steps/_hand"}]}]})",
       R"(steps.0.logics.0.Extends: a misspelt key; the nearest known key is "extends")"},
  };
  ExpectEachRefused("config/cased", assets);
}

}  // namespace

// These ids are looked up during play, where a wrong one would show only once the tutorial step or
// the shop category is reached.
TEST(ContentChecks, AnIdThatTheGameLooksUpWhileItRunsMustBeGivenWithTheNearestAndWhereTheyAreGiven) {
  // The templates that give the ids, as content-check has loaded everything before it looks.
  engine::Assets::LoadAny("templates/windows/item-details");
  // This template gives the highlight id WoodPanel, which the third case expects to be suggested
  // together with its file and field.
  engine::Assets::LoadAny("templates/wood/panel");
  // Near misses get a reason instead of a suggestion: "equip" differs from "Equip" only in case,
  // and "Equip " has a blank at its end, which is hard to see in a list of similar names.
  const UnresolvedName cases[] = {
      {R"({"extends": "config/tutorials/meta/equip-item", "steps": [{"logics": [{"type": "ShowClickButtonHand", "clickButtonId": "equip"}]}]})",
       "steps.0.logics.0.clickButtonId", R"(the id "equip" differs only in case from "Equip")"},
      {R"({"extends": "config/tutorials/meta/equip-item", "steps": [{"logics": [{"type": "ShowClickButtonHand", "clickButtonId": "Equip "}]}]})",
       "steps.0.logics.0.clickButtonId", R"(the id "Equip " has a blank at its end)"},
      {R"({"extends": "config/tutorials/level/spend-wood", "steps": [{"logics": [{"type": "HighlightScreenPosition", "highlightTutorialId": "Wood Panel"}]}]})",
       "steps.0.logics.0.highlightTutorialId",
       R"(no highlight target has the id "Wood Panel"; the nearest are: WoodPanel (templates/wood/panel.json: HighlightTargetObject.id))"},
      {R"({"extends": "config/shop/categories/energy", "id": "Energy"})", "id",
       R"(no shop category has the id "Energy"; the nearest are: Energie)"},
  };

  // Has to come before the call below, because it loads the documents with the wrong
  // clickButtonId. Without them, that call would have nothing to keep silent about and the check
  // would prove nothing.
  ExpectUnresolved(cases);
  // Until everything has loaded, the game cannot know every id that content gives, and says nothing of them.
  EXPECT_THAT(app::Names::FindUnresolved(false), testing::Not(testing::Contains(testing::HasSubstr("clickButtonId"))));
}
