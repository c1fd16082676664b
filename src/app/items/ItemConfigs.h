#pragma once

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"
#include "app/units/Aspects.h"
#include "app/upgrades/IUpgradable.h"
#include "app/wallet/Currencies.h"
#include "engine/text/TextStyle.h"

namespace app {

class ItemService;
class RarityItemConfig;

/// Legendary. Fusion stops here.
inline constexpr int HighestRarity = 4;
/// The most levels that a rarity may give its items, far above any the game needs.
inline constexpr double MaxItemLevel = 1000.;

/// Equipped items of one element strengthen each other. The asset's name is its id.
class ElementConfig final : public Asset {
 public:
  const std::string& ElementId() const { return Name(); }
  const Sprite* Icon() const { return icon; }

 private:
  const Sprite* icon = nullptr;

  FIELDS(icon)
};

/// One of the hero's equipment slots.
class ItemClassConfig final : public Asset {
 public:
  const std::string& ItemClassId() const { return itemClassId; }
  const Sprite* Icon() const { return icon; }
  const Sprite* Background() const { return background; }
  const std::string& UpgradeCurrencyWalletId() const { return upgradeCurrencyWalletId; }
  const std::vector<const BaseStatPanelConfig*>& StatPanelConfigs() const { return statPanelConfigs; }

 private:
  GivenIdOf<ItemClassKind> itemClassId;
  const Sprite* icon = nullptr;
  const Sprite* background = nullptr;
  CurrencyName upgradeCurrencyWalletId;
  std::vector<const BaseStatPanelConfig*> statPanelConfigs;

  FIELDS(itemClassId, icon, background, upgradeCurrencyWalletId, Distinct(statPanelConfigs))
};

/// What all items of one rarity have in common.
class RarityStyleConfig final : public Asset {
 public:
  /// "3_Epic".
  std::string RarityId() const { return fmt::format("{}_{}", rarityValue, rarityName); }
  /// "Epic".
  const std::string& RarityName() const { return rarityName; }
  int RarityValue() const { return rarityValue; }
  const Sprite* SlotIcon() const { return slotIcon; }
  const LocalizedString& RarityTitle() const { return rarityTitle; }

  /// The names of text styles.
  const std::string& RarityStyle() const { return rarityStyle; }
  const std::string& RarityStyleLocked() const { return rarityStyleLocked; }

  int MaxLevel() const { return maxLevel; }
  const int& MaxLevelField() const { return maxLevel; }
  Color Tintcolor() const { return color; }
  const CurrencyAmountData& RecycleCost() const { return recyclePrice; }

 private:
  std::string rarityName;
  int rarityValue = 0;
  const Sprite* slotIcon = nullptr;
  LocalizedString rarityTitle;
  TextStyleName rarityStyle;
  TextStyleName rarityStyleLocked;
  int maxLevel = 0;
  Color color;
  CurrencyAmountData recyclePrice;

  FIELDS(rarityName, rarityValue, slotIcon, Required(rarityTitle), rarityStyle, rarityStyleLocked,
         Within(maxLevel, 1, MaxItemLevel), color, recyclePrice)
};

/// A named item of one class and one element, at all its rarities.
class ItemTypeConfig final : public Asset {
 public:
  /// "Ember_Bow".
  std::string ItemTypeId() const { return itemName + "_" + itemClassId; }
  /// Of the two fields that make its id, the one to blame for an id that is not its own: the class where its name
  /// says its itemName and not its class, else the itemName ("Frost" in ember-bow).
  const std::string* ItemTypeIdField() const {
    return WordsOfNameIn(Name(), itemName) > 0 && WordsOfNameIn(Name(), itemClassId) == 0 ? &itemClassId : &itemName;
  }
  const std::string& ItemName() const { return itemName; }
  const std::string& ItemClassId() const { return itemClassId; }
  const std::string& ElementId() const { return elementId; }
  const std::string& UnitCategoryId() const { return unitCategoryId; }
  const Sprite* const& EquippedFrontSprite() const { return equippedFrontSprite; }
  const Sprite* const& EquippedBackSprite() const { return equippedBackSprite; }
  const Sprite* Icon() const { return icon; }
  const LocalizedString& Title() const { return title; }
  const LocalizedString& Description() const { return description; }

  /// Lowest rarity first.
  std::vector<const RarityItemConfig*> RarityItemConfigs() const;

 private:
  void Check() const override;

  ItemClassName itemClassId;
  ElementName elementId = "None";
  std::string itemName;
  PlayerCategoryName unitCategoryId;
  const Sprite* equippedFrontSprite = nullptr;
  const Sprite* equippedBackSprite = nullptr;
  const Sprite* icon = nullptr;
  LocalizedString title;
  LocalizedString description;
  std::vector<const RarityItemConfig*> rarityItemConfigs;

  // Its icon is the whole item, on its card and in its slot; a worn picture is only the part that shows on the hero.
  FIELDS(itemClassId, elementId, itemName, unitCategoryId, equippedFrontSprite, equippedBackSprite,
         Apart(icon, equippedFrontSprite, equippedBackSprite), Required(title), description,
         Distinct(rarityItemConfigs))
};

/// An item type at one rarity, which is what an owned item points to. Its base patch counts at this rarity alone, its
/// additive patch at this and every higher one, and its elemental patch once for each equipped item of its element.
class RarityItemConfig final : public Asset, public IUpgradable {
 public:
  const std::string& ItemTypeId() const { return itemTypeId; }
  const std::string& RarityId() const { return rarityId; }
  /// Whether its rarityId names none of the rarities, which is told where it is written.
  bool NamesNoRarity() const;
  int RarityValue() const;
  std::string RarityItemId() const;
  const app::ItemTypeConfig* ItemTypeConfig() const;
  std::string ItemClassId() const;
  /// The class that its base is written for, if it says: a bow's base lends a ring its patches and texts.
  const std::string& BaseItemClassId() const { return itemClassId; }
  std::string UpgradeVisualId() const { return ItemClassId() + "_" + rarityId; }

  /// Says what the additive patch does.
  const LocalizedString& Description() const { return description; }
  const Sprite* SlotIcon() const { return overrideIcon; }
  const Sprite* Background() const;
  const Sprite* ForeGround() const;

  std::string BasePatchUnitCategoryId() const;
  std::string AddPatchUnitCategoryId() const;
  std::string ElementalEffectPatchUnitCategoryId() const;
  /// The fields that name the unit category of each patch, by name; an empty one names the hero's.
  static constexpr std::size_t PatchCategoryFieldCount = 3;
  std::array<std::pair<const std::string*, std::string_view>, PatchCategoryFieldCount> PatchCategoryFields() const {
    return {{{&basePatchUnitCategoryId, "basePatchUnitCategoryId"},
             {&addPatchUnitCategoryId, "addPatchUnitCategoryId"},
             {&elementalEffectPatchUnitCategoryId, "elementalEffectPatchUnitCategoryId"}}};
  }

  /// The base, additive and elemental patches.
  std::array<const AspectContainer*, PatchCategoryFieldCount> Patches() const {
    return {&basePatch, &additiveEffectPatch, &elementalEffectPatch};
  }

  // Nothing for a category that the patch is not meant for.
  std::optional<UnitAspectModification> TryGetBasePatch(std::string_view unitCategoryId) const;
  std::optional<UnitAspectModification> TryGetAddativeUpgradePatch(std::string_view unitCategoryId) const;
  std::optional<UnitAspectModification> TryGetElementalUpgradePatch(std::string_view unitCategoryId) const;

  int MaxLevel() const override;
  std::string UpgradeCostId() const override { return "Item"; }
  std::string UpgradePatchListId() const override { return UpgradeVisualId(); }
  std::string UpgradeCurrencyWalletId() const override;
  std::vector<const BaseStatPanelConfig*> StatPanelConfigs() const override;

 private:
  void Check() const override;

  ItemTypeName itemTypeId;
  ItemClassName itemClassId;
  RarityName rarityId;
  LocalizedString description;
  PlayerCategoryName basePatchUnitCategoryId;
  AspectContainer basePatch;
  PlayerCategoryName addPatchUnitCategoryId;
  AspectContainer additiveEffectPatch;
  PlayerCategoryName elementalEffectPatchUnitCategoryId;
  AspectContainer elementalEffectPatch;
  const Sprite* overrideIcon = nullptr;
  AppServiceField<ItemService> _itemService;
  mutable const app::ItemTypeConfig* _itemTypeConfig = nullptr;

  FIELDS(Required(itemTypeId), itemClassId, rarityId, description, basePatchUnitCategoryId, basePatch,
         addPatchUnitCategoryId, additiveEffectPatch, elementalEffectPatchUnitCategoryId,
         Required(elementalEffectPatch), overrideIcon)
};

/// An item at a level, as a game mode forces it on the hero in place of the player's equipment. The level runs from 1
/// to the maxLevel of the item's rarity.
struct OverrideItem {
  const RarityItemConfig* itemConfig = nullptr;
  int itemLevel = 1;

  FIELDS(Required(itemConfig), Within(itemLevel, 1, MaxItemLevel))
};

}  // namespace app
