#pragma once

namespace app {

/// The first half of a save record's key. Whether a record is enciphered depends on its type alone.
namespace SafeSaveDataContext {
inline constexpr char Wallet[] = "Wallet";
inline constexpr char UpgradableUnits[] = "UpgradableUnits";
inline constexpr char Level[] = "Level";
inline constexpr char ItemTypeInventory[] = "ItemTypeInventory";
inline constexpr char EquippedItem[] = "EquippedItem";
inline constexpr char App[] = "App";
inline constexpr char Notification[] = "Notification";
inline constexpr char ItemSeen[] = "SeenItems";
inline constexpr char Shop[] = "Shop";
inline constexpr char Objective[] = "Objective";
inline constexpr char UpgradeCurrencyUnlocked[] = "UpgradeCurrencyUnlocked";
inline constexpr char SaveDataPatching[] = "SaveDataPatching";
inline constexpr char GameMode[] = "GameMode";
inline constexpr char HeroSelection[] = "HeroSelection";
}  // namespace SafeSaveDataContext

namespace UnsafeSaveDataContext {
inline constexpr char UnfinishedLevel[] = "UnfinishedLevel";
inline constexpr char PlayerItems[] = "PlayerItems";
}  // namespace UnsafeSaveDataContext

/// The first three are also wallet ids. That of an upgrade currency is its type, a blank, and the id of what it
/// upgrades.
namespace CurrencyTypes {
inline constexpr char Coins[] = "Coins";
inline constexpr char Diamonds[] = "Diamonds";
inline constexpr char Energy[] = "Energy";
inline constexpr char UpgradeCurrency[] = "UpgradeCurrency";
inline constexpr char ChestKey[] = "ChestKey";
inline constexpr char HeroCard[] = "HeroCard";
}  // namespace CurrencyTypes

/// Also the keys of the equipped-item records.
namespace ItemClassId {
inline constexpr char Bow[] = "Bow";
inline constexpr char Cape[] = "Cape";
inline constexpr char Helmet[] = "Helmet";
inline constexpr char Hammer[] = "Hammer";
inline constexpr char Ring[] = "Ring";
inline constexpr char Pet[] = "Pet";
}  // namespace ItemClassId

/// Groups a level's reward drops for their panels.
namespace RewardTag {
inline constexpr char Default[] = "Default";
inline constexpr char WaveCoins[] = "WaveCoins";
inline constexpr char TowerCurrency[] = "TowerCurrency";
inline constexpr char ItemCurrency[] = "ItemCurrency";
inline constexpr char Item[] = "Item";
}  // namespace RewardTag

namespace SettingDataKey {
inline constexpr char BackgroundMusicLevel[] = "Background_Music_Level";
inline constexpr char SfxLevel[] = "Sfx_Level";
inline constexpr char VibrationEnabled[] = "Vibration_Enabled";
}  // namespace SettingDataKey

namespace StatPanelId {
inline constexpr char Damage[] = "Damage";
inline constexpr char AttackSpeed[] = "AttackSpeed";
inline constexpr char Range[] = "Range";
inline constexpr char Health[] = "Health";
}  // namespace StatPanelId

/// Tags of scene objects, which the code compares.
namespace TagName {
inline constexpr char TileMap[] = "TileMap";
inline constexpr char HitBox[] = "HitBox";
}  // namespace TagName

/// The layers of scene objects, whose colliders meet those of the layers they name.
namespace LayerName {
inline constexpr char Hero[] = "Hero";
inline constexpr char Monster[] = "Monster";
inline constexpr char Building[] = "Building";
inline constexpr char Attack[] = "Attack";
inline constexpr char Interactable[] = "Interactable";
inline constexpr char Interactor[] = "Interactor";
inline constexpr char Solid[] = "Solid";
inline constexpr char Feet[] = "Feet";
inline constexpr char Map[] = "Map";
inline constexpr char Collector[] = "Collector";
inline constexpr char Drop[] = "Drop";
}  // namespace LayerName

}  // namespace app
