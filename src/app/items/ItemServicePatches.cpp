/*
 * Gathers the unit aspect modifications that items give to one unit category. Equipped items, or a
 * list passed in, become pairs of config and level, and AddToPatchList appends each item's patches
 * in a fixed order: base, upgrades for the level, additive ones by rarity, then elemental ones
 * repeated for synergy. The item types passed beside them serve only to count that synergy.
 */
#include "app/items/ItemService.h"
#include "app/upgrades/UpgradeService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

constexpr int MaxSynergy = 6;

using Patches = std::vector<UnitAspectModification>;

void AddIfAny(Patches& patches, std::optional<UnitAspectModification> patch) {
  if (patch) patches.push_back(std::move(*patch));
}

}  // namespace

Patches ItemService::TryLoadAllEquippedItemPatchesForUnitCategory(std::string_view categoryId) const {
  std::vector<OverrideItem> items;
  for (const std::string& guid : GetAllEquippedItemGuids()) {
    const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
    const auto data = TryLoadItemData(guid);
    if (item && data) items.push_back({item, data->level});
  }
  return GetPatchesFromOverrideItems(categoryId, items);
}

Patches ItemService::GetPatchesFromOverrideItems(std::string_view categoryId,
                                                 const std::vector<OverrideItem>& items) const {
  // The types of the whole list are collected before any patch is added, so that an item's synergy
  // counts itself and the items after it too.
  std::vector<const ItemTypeConfig*> types;
  for (const OverrideItem& item : items) types.push_back(item.itemConfig->ItemTypeConfig());

  Patches patches;
  for (const OverrideItem& item : items) AddToPatchList(categoryId, patches, item, types);
  return patches;
}

Patches ItemService::TryLoadItemPatchesForTypeFromInventory(std::string_view itemTypeId, int rarityValue, int level,
                                                            std::string_view categoryId) const {
  // Synergy is counted from what is equipped now; the requested item itself is not added to that
  // list.
  std::vector<const ItemTypeConfig*> types;
  for (const RarityItemConfig* equipped : GetAllEquipedRarityItemConfigs()) types.push_back(equipped->ItemTypeConfig());

  Patches patches;
  if (const RarityItemConfig* item = TryGetRarityItemConfigByItemTypeId(itemTypeId, rarityValue)) {
    AddToPatchList(categoryId, patches, {item, level}, types);
  }
  return patches;
}

void ItemService::AddToPatchList(std::string_view categoryId, Patches& patches, const OverrideItem& item,
                                 const std::vector<const ItemTypeConfig*>& equippedItems) const {
  const RarityItemConfig& config = *item.itemConfig;
  // A category made of nothing but whitespace counts as empty too, and the item then adds no
  // patches at all.
  if (categoryId.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    Logger::LogWarning(
        this, fmt::format("Unit Category Id is Empty! Check the config for {} (RarityItemConfig)", config.Name()));
    return;
  }

  AddIfAny(patches, config.TryGetBasePatch(categoryId));
  CopyTo(_metaGameUpgradeService->TryGetAllPatchesAtLevel(config, item.itemLevel, categoryId), patches, false);

  const ItemTypeConfig* type = config.ItemTypeConfig();
  if (!type) return;

  CopyTo(TryGetAddativePatchesAtRarity(*type, config.RarityValue(), categoryId), patches, false);
  // The same elemental patch is added once per matching type: with three equipped items of one
  // element, each adds its own patch three times, up to nine in all.
  for (int copies = GetSynergyAmount(equippedItems, *type); copies > 0; --copies) {
    AddIfAny(patches, config.TryGetElementalUpgradePatch(categoryId));
  }
}

Patches ItemService::TryGetAddativePatchesAtRarity(const ItemTypeConfig& itemType, int rarityValue,
                                                   std::string_view categoryId) const {
  const std::vector<const RarityItemConfig*> rarities = itemType.RarityItemConfigs();
  Patches patches;
  // Rarities build up: a rarityValue of 2 takes the patches at positions 0, 1 and 2. The size
  // check ends the loop early for a type with fewer configs.
  for (int rarity = 0; rarity <= rarityValue && rarity < std::ssize(rarities); ++rarity) {
    AddIfAny(patches, rarities[rarity]->TryGetAddativeUpgradePatch(categoryId));
  }
  return patches;
}

int ItemService::GetSynergyAmount(const std::vector<const ItemTypeConfig*>& equippedItems,
                                  const ItemTypeConfig& itemType) const {
  const auto count = std::ranges::count_if(
      equippedItems, [&](const ItemTypeConfig* other) { return other && other->ElementId() == itemType.ElementId(); });
  // Matches past the cap are logged and cut: eight items of one element still give 6. Null types
  // are never counted.
  if (count > MaxSynergy) Logger::LogWarning(this, "Synergy Amount is greater than 6, returning 6");
  return std::min(static_cast<int>(count), MaxSynergy);
}

}  // namespace app
