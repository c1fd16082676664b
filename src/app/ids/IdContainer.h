/*
 * Holds one constant for each text that code must match, so that a mistyped name fails to compile
 * instead of silently matching nothing. Each is an inline character array, which gives the whole
 * program one copy of it. Using == on two of them compares addresses rather than letters, so one
 * side must be a std::string or std::string_view. The namespaces keep the groups apart, but the
 * text does not carry its group: "Daily" is both a shop category and a kind of objective points.
 */
#pragma once

#include "app/ids/UnitIds.h"

/// The ids by which content, save records, analytics and code name things. They are compared exactly and some are
/// saved, so their odd spellings must stay.
namespace app::IdContainer {

namespace Sound {
// The text cannot be derived from the constant's name. Most are spaced, as "Hero Walk", but others
// are partly or wholly joined, as "Hero ApplyRune" and "GainReward", so copy the value itself.
inline constexpr char HeroProjectileHit[] = "Hero Projectile Hit";
inline constexpr char HeroProjectileShoot[] = "Hero Projectile Shoot";
inline constexpr char AOETowerShoot[] = "AOE Tower Shoot";
inline constexpr char VarnelTowerShoot[] = "Varnel Tower Shoot";
inline constexpr char CannonTowerShoot[] = "Cannon Tower Shoot";
inline constexpr char BuildingBuild[] = "Building Build";
inline constexpr char BuildingBuildSuccess[] = "Building Build Success";
inline constexpr char CoinDrop[] = "Coin Drop";
inline constexpr char CoinCollectStart[] = "Coin Collect Start";
inline constexpr char VisibleCountdownStarted[] = "Visible Countdown Started";
inline constexpr char CountdownDrum[] = "Countdown Drum";
inline constexpr char WaveRewardPicked[] = "Wave Reward Picked";
inline constexpr char TownHouseDestroy[] = "Town House Destroy";
inline constexpr char TownHouseDamage[] = "Town House Damage";
inline constexpr char HeroWalk[] = "Hero Walk";
inline constexpr char HeroDeath[] = "Hero Death";
inline constexpr char HeroTakeDamage[] = "Hero Take Damage";
inline constexpr char GlobalButtonClick[] = "Global Button Click";
inline constexpr char WaveStart[] = "Wave Start";
inline constexpr char DefaultLevelBackgroundMusic[] = "Default Level Background Music";
inline constexpr char WaveRewardShow[] = "Wave Reward Show";
inline constexpr char PoisonDebuff[] = "Poison Debuff";
inline constexpr char IceDebuff[] = "Ice Debuff";
inline constexpr char FireSpell[] = "Fire Spell";
inline constexpr char MetaGameWindowChange[] = "Meta Game Window Change";
inline constexpr char ThrowerHitDetonation1[] = "Thrower Hit Detonation 1";
// Spelled "Deamon" in both the constant and the text; a search for "Demon" does not find it.
inline constexpr char DeamonShoot[] = "Deamon Shoot";
inline constexpr char FireSpellBig01[] = "Fire Spell Big 01";
inline constexpr char SpiderLanding01[] = "Spider Landing 01";
inline constexpr char MetaItemUpgrade[] = "Meta Item Upgrade";
inline constexpr char MetaBuildingUpgrade[] = "Meta Building Upgrade";
// "MetaGame" is one word here but two in "Meta Game Window Change", so the two sounds share no
// common prefix to match on.
inline constexpr char MetaGameMusic[] = "MetaGame Music";
inline constexpr char GenericDieSoundEnemies[] = "Generic Die Sound Enemies";
inline constexpr char HeroApplyRune[] = "Hero ApplyRune";
// The text starts with a small letter although the constant does not, and an exact comparison with
// "SecondAttack Meteor" fails. The two below follow the same pattern.
inline constexpr char SecondAttackMeteor[] = "secondAttack Meteor";
inline constexpr char SecondAttackHammer[] = "secondAttack Hammer";
inline constexpr char SecondAttackelectricBlast[] = "secondAttack electricBlast";
inline constexpr char ItemDetailsEquip[] = "ItemDetails Equip";
// Not interchangeable with Buttons::GainReward, whose text is "Gain Reward" with a space.
inline constexpr char GainReward[] = "GainReward";
inline constexpr char ObjectivesClaimReward[] = "Objectives Claim Reward";
inline constexpr char DeckOverviewPlayButton[] = "DeckOverview PlayButton";
inline constexpr char ApplyFuse[] = "ApplyFuse";
inline constexpr char UnlockNewTower[] = "UnlockNewTower";
inline constexpr char BuyCoins[] = "BuyCoins";
inline constexpr char BuyDiamonds[] = "BuyDiamonds";
// Requirements::OpenChest has this same text, as BuyDiamonds has in both groups, so a bare string
// does not tell a sound from a requirement.
inline constexpr char OpenChest[] = "OpenChest";
}  // namespace Sound

namespace UnitCategory {
// In this group each text equals its constant's name. "TownHouse" is therefore one word here,
// while the sounds write "Town House".
inline constexpr char Tower[] = "Tower";
inline constexpr char Hero[] = "Hero";
inline constexpr char Monster[] = "Monster";
inline constexpr char TownHouse[] = "TownHouse";
inline constexpr char RoadBlock[] = "RoadBlock";
inline constexpr char WoodMill[] = "WoodMill";
inline constexpr char Trap[] = "Trap";
inline constexpr char Pet[] = "Pet";
inline constexpr char HingedCombatUnit[] = "HingedCombatUnit";
}  // namespace UnitCategory

namespace Tutorial::Highlight {
inline constexpr char WoodPanel[] = "WoodPanel";
}  // namespace Tutorial::Highlight

namespace Buttons {
inline constexpr char Leveldot[] = "Leveldot";
inline constexpr char Equip[] = "Equip";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char Close[] = "Close";
// The "o" in "Deckoverview" is small, unlike in the sound "DeckOverview PlayButton".
inline constexpr char DeckoverviewItemAction[] = "Deckoverview Item Action";
inline constexpr char Play[] = "Play";
inline constexpr char Fuse[] = "Fuse";
inline constexpr char OpenFuseScreen[] = "Open Fuse Screen";
inline constexpr char ItemTile[] = "ItemTile";
// Ends with the whole text of ItemTile, so a search by part of the name would take one button for
// the other; only the full text tells them apart.
inline constexpr char FuseItemTile[] = "FuseItemTile";
inline constexpr char GainReward[] = "Gain Reward";
}  // namespace Buttons

namespace Buttons::MainMenu {
// This namespace is nested in Buttons, yet its names are reached only in full:
// Buttons::MainMenu::Shop compiles and Buttons::Shop does not.
inline constexpr char Shop[] = "Shop";
// The missing "n" is part of the id, so content that says "Inventory" does not match.
inline constexpr char Invetory[] = "Invetory";
inline constexpr char Map[] = "Map";
inline constexpr char BuildingUpgrades[] = "Building Upgrades";
inline constexpr char Events[] = "Events";
}  // namespace Buttons::MainMenu

namespace Tracking::Event {
// Event texts are all small letters with underscores, and the constant differs only in its capital
// first letter: Rv_ad_request holds "rv_ad_request". A changed text would be counted as a new
// event, apart from what was collected under the old one.
inline constexpr char Rv_ad_request[] = "rv_ad_request";
inline constexpr char Rv_ad_complete[] = "rv_ad_complete";
inline constexpr char Building_built[] = "building_built";
inline constexpr char Building_upgrade[] = "building_upgrade";
inline constexpr char Item_fuse[] = "item_fuse";
inline constexpr char Level_start[] = "level_start";
inline constexpr char Level_end[] = "level_end";
inline constexpr char Item_upgrade[] = "item_upgrade";
inline constexpr char Meta_building_upgrade[] = "meta_building_upgrade";
inline constexpr char Item_recycle[] = "item_recycle";
inline constexpr char Meta_game_window_open[] = "meta_game_window_open";
inline constexpr char Meta_game_window_close[] = "meta_game_window_close";
inline constexpr char Rune_attached[] = "rune_attached";
inline constexpr char Wave_reward_pick[] = "wave_reward_pick";
inline constexpr char Wave_completed[] = "wave_completed";
inline constexpr char Wave_started[] = "wave_started";
// Start and end names follow no common form: "tutorial_started" pairs with "tutorial_complete",
// "wave_started" with "wave_completed" and "level_start" with "level_end". One cannot be built
// from the other by swapping a suffix.
inline constexpr char Tutorial_started[] = "tutorial_started";
inline constexpr char Tutorial_complete[] = "tutorial_complete";
inline constexpr char Tutorial_step_started[] = "tutorial_step_started";
inline constexpr char Tutorial_step_complete[] = "tutorial_step_complete";
inline constexpr char Tutorial_step_skipped[] = "tutorial_step_skipped";
inline constexpr char Iap_offer[] = "iap_offer";
inline constexpr char Iap_attempt[] = "iap_attempt";
inline constexpr char Iap_result[] = "iap_result";
inline constexpr char App_loaded[] = "app_loaded";
}  // namespace Tracking::Event

namespace Tracking::Parameter {
// Parameter texts are in camel case, unlike the event texts, and match the constant but for the
// small first letter: AdShown holds "adShown".
inline constexpr char AdShown[] = "adShown";
inline constexpr char WatchedRvAdCountInSession[] = "watchedRvAdCountInSession";
inline constexpr char AdLocation[] = "adLocation";
inline constexpr char UnitId[] = "unitId";
inline constexpr char ItemType[] = "itemType";
inline constexpr char ItemClass[] = "itemClass";
inline constexpr char ItemRarity[] = "itemRarity";
inline constexpr char LevelResult[] = "levelResult";
inline constexpr char LevelFailReason[] = "levelFailReason";
inline constexpr char WinCount[] = "winCount";
inline constexpr char LostCount[] = "lostCount";
inline constexpr char MaxCompletedWaveCount[] = "maxCompletedWaveCount";
inline constexpr char ItemLevel[] = "itemLevel";
inline constexpr char BuildingLevel[] = "buildingLevel";
inline constexpr char WindowId[] = "windowId";
inline constexpr char RuneName[] = "runeName";
inline constexpr char WaveRewardName[] = "waveRewardName";
inline constexpr char LostTownHouseHealthDuringWave[] = "lostTownHouseHealthDuringWave";
inline constexpr char LostHeroHealthDuringWave[] = "lostHeroHealthDuringWave";
inline constexpr char TutorialStepIndex[] = "tutorialStepIndex";
inline constexpr char TutorialName[] = "tutorialName";
inline constexpr char IapProductId[] = "iapProductId";
inline constexpr char IapResult[] = "iapResult";
inline constexpr char GameMode[] = "gameMode";
inline constexpr char MaxUnlockedLevel[] = "maxUnlockedLevel";
inline constexpr char LevelId[] = "levelId";
inline constexpr char LevelDuration[] = "levelDuration";
inline constexpr char WaveNumber[] = "waveNumber";
inline constexpr char WoodAmount[] = "woodAmount";
inline constexpr char SessionDuration[] = "sessionDuration";
inline constexpr char TotalDuration[] = "totalDuration";
inline constexpr char DiamondCurrencyAmount[] = "diamondCurrencyAmount";
// Written "energy" here, but "Energie" in the shop category and in the requirement BuyEnergie, so
// the parameter cannot be formed from those ids.
inline constexpr char EnergyCurrencyAmount[] = "energyCurrencyAmount";
inline constexpr char CoinsCurrencyAmount[] = "coinsCurrencyAmount";
}  // namespace Tracking::Parameter

namespace Requirements {
// Each text in this group equals its constant's name, odd capitals included.
inline constexpr char KillEnemies[] = "KillEnemies";
inline constexpr char BuildBuilding[] = "BuildBuilding";
// The second letter is a capital "I"; "WinLevel" is a different id.
inline constexpr char WInLevel[] = "WInLevel";
inline constexpr char UpgradeItem[] = "UpgradeItem";
inline constexpr char UpgradeBuilding[] = "UpgradeBuilding";
inline constexpr char PurchaseFromShopCategory[] = "PurchaseFromShopCategory";
inline constexpr char PayIAPPrice[] = "PayIAPPrice";
inline constexpr char WatchAd[] = "WatchAd";
inline constexpr char PlayLevel[] = "PlayLevel";
inline constexpr char GainCurrency[] = "GainCurrency";
inline constexpr char SpendCurrency[] = "SpendCurrency";
inline constexpr char ProgressLevel[] = "ProgressLevel";
inline constexpr char LogIn[] = "LogIn";
inline constexpr char FuseItem[] = "FuseItem";
inline constexpr char GainItem[] = "GainItem";
inline constexpr char MaxItemLevel[] = "MaxItemLevel";
inline constexpr char ItemTypeCount[] = "ItemTypeCount";
inline constexpr char GainObjectivePoints[] = "GainObjectivePoints";
inline constexpr char OpenChest[] = "OpenChest";
inline constexpr char BuyEnergie[] = "BuyEnergie";
inline constexpr char BuyDiamonds[] = "BuyDiamonds";
inline constexpr char BuyDailyOffer[] = "BuyDailyOffer";
}  // namespace Requirements

namespace Shop::Category {
inline constexpr char Coins[] = "Coins";
inline constexpr char Diamonds[] = "Diamonds";
// This text and "Item Chests" hold a space while "SpecialOffer" does not, so the category must not
// be rebuilt from the constant's name.
inline constexpr char StarterPack[] = "Starter Pack";
inline constexpr char ItemChests[] = "Item Chests";
inline constexpr char Daily[] = "Daily";
inline constexpr char Energie[] = "Energie";
inline constexpr char SpecialOffer[] = "SpecialOffer";
// Hero configs pair this with their unit id to name their offer, and the check for owned heroes
// asks by the same pair. If the text and the shop's content disagreed, a locked hero's offer would
// not be found.
inline constexpr char Heroes[] = "Heroes";
}  // namespace Shop::Category

namespace ObjectivePoints {
// The same text as Shop::Category::Daily, so a record that may hold either kind needs its group
// stored beside it.
inline constexpr char Daily[] = "Daily";
inline constexpr char Weekly[] = "Weekly";
}  // namespace ObjectivePoints

namespace ObjectiveGroup {
// Three styles meet in this group: "dailychest" in small letters, "Login Chest" with a space and
// "EventChest" joined. Changing case or trimming spaces to compare would hide such differences.
inline constexpr char Dailychest[] = "dailychest";
inline constexpr char Weeklychest[] = "weeklychest";
inline constexpr char TestWeekly[] = "Test Weekly";
// Lacks the "e" of "Achievements" in both the constant and the text.
inline constexpr char Achievments[] = "Achievments";
inline constexpr char TestLogin[] = "Test Login";
inline constexpr char TestDaily[] = "Test Daily";
inline constexpr char LoginChest[] = "Login Chest";
inline constexpr char EventChest[] = "EventChest";
}  // namespace ObjectiveGroup

namespace GainedWindowFlourish {
inline constexpr char GoldChest[] = "GoldChest";
inline constexpr char BlueChest[] = "BlueChest";
}  // namespace GainedWindowFlourish

namespace DebuffType {
// Ends in "Config", so it differs from the sound "Ice Debuff" by more than the space.
inline constexpr char IceDebuffConfig[] = "IceDebuffConfig";
inline constexpr char PoisonDebuffConfig[] = "PoisonDebuffConfig";
}  // namespace DebuffType

namespace Item::ItemElement {
inline constexpr char DarkEnergy[] = "Dark Energy";
inline constexpr char Fire[] = "Fire";
inline constexpr char Ice[] = "Ice";
// A real text, not an empty one, so a test for an empty string does not catch it.
inline constexpr char None[] = "None";
inline constexpr char Poison[] = "Poison";
}  // namespace Item::ItemElement

namespace Level::LevelFailReason {
// Joined words, as in the unit categories: "TownHouseDied" rather than the "Town House" of the
// sounds.
inline constexpr char HeroDied[] = "HeroDied";
inline constexpr char TownHouseDied[] = "TownHouseDied";
inline constexpr char Abort[] = "Abort";
}  // namespace Level::LevelFailReason

namespace SceneNames {
inline constexpr char AppScene[] = "App Scene";
inline constexpr char QuenloScene[] = "Quenlo Scene";
// A third spelling, "Metagame", beside the "MetaGame" and "Meta Game" of the sounds.
inline constexpr char MetagameScene[] = "Metagame Scene";
inline constexpr char InGameScene[] = "In Game Scene";
}  // namespace SceneNames

namespace ShopUiOfferColors {
inline constexpr char Yellow[] = "Yellow";
inline constexpr char Red[] = "Red";
inline constexpr char Pink[] = "Pink";
// Names no single colour, so these texts are keys to look up rather than colour names to parse.
inline constexpr char Rainbow[] = "Rainbow";
inline constexpr char Green[] = "Green";
inline constexpr char Blue[] = "Blue";
}  // namespace ShopUiOfferColors

namespace HeroSelection {
// The hero service finds a hero only by its exact unit id, so "magmo" would not find "Magmo" and
// would log a warning. A name added here adds no hero; those come from the service's own list.
inline constexpr char Ada[] = "Ada";
inline constexpr char Bjorn[] = "Bjorn";
inline constexpr char Chipp[] = "Chipp";
inline constexpr char Crumbz[] = "Crumbz";
inline constexpr char Fayla[] = "Fayla";
inline constexpr char Kitty[] = "Kitty";
inline constexpr char Lizzo[] = "Lizzo";
inline constexpr char Magmo[] = "Magmo";
inline constexpr char Stompy[] = "Stompy";
inline constexpr char Walther[] = "Walther";
}  // namespace HeroSelection

}  // namespace app::IdContainer
