#pragma once

#include "app/gainables/IGainable.h"
#include "app/items/Events.h"
#include "app/items/FuseSelection.h"
#include "app/items/ItemConfigs.h"
#include "app/services/BaseService.h"
#include "sdk/save/SaveService.h"

namespace app {

class UpgradeService;

/// One owned item. Its type is that of the inventory which lists its GUID.
struct ItemSaveData : IEncryptedSaveData {
  int level = 1;
  int rarityValue = 0;

  FIELDS(level, rarityValue)
};

/// Only Rarity changes the order.
enum class SortMode { None, Rarity, Level, Name };

using ItemGuids = std::vector<std::string>;

/// The catalogue of items, those that the player owns and wears, and what they do to units. Screens read from it and
/// make their changes through the requests of Events.h. Lists of GUIDs are copies, since a fusion rebuilds the caches.
class ItemService final : public BaseService, public IAppService {
 public:
  // The catalogue.
  const std::vector<const ItemTypeConfig*>& GetAllItemTypeConfigs() const { return allItems; }
  std::vector<std::string> ItemTypeIds() const;
  std::vector<std::string> RarityIds() const;
  std::vector<std::string> GetAllItemClasses() const;
  const std::vector<const ItemClassConfig*>& AllItemClasses() const { return allItemClasses; }
  const std::vector<const ElementConfig*>& AllElements() const { return allElements; }
  const std::vector<const RarityStyleConfig*>& AllRarities() const { return allRarityConfig; }
  std::vector<std::string> ElementIds() const;
  const ItemTypeConfig* TryGetItemConfigById(std::string_view itemTypeId) const;
  std::optional<std::string> TryGetItemClassID(std::string_view itemTypeId) const;
  const ItemClassConfig* TryGetItemClassConfig(std::string_view itemClassId) const;
  const ElementConfig* TryGetElementConfig(std::string_view elementId) const;
  const RarityStyleConfig* TryGetRarityStyleConfig(int rarityValue) const;
  const RarityItemConfig* TryGetRarityItemConfig(const ItemTypeConfig& itemType, int rarityValue) const;
  const RarityItemConfig* TryGetRarityItemConfig(std::string_view rarityItemId) const;
  const RarityItemConfig* TryGetRarityItemConfigByItemTypeId(std::string_view itemTypeId, int rarityValue) const;

  // Owned items.
  std::string CreateAndSaveItemOfType(const std::string& itemTypeId, int level, int rarityValue);

  /// Unequip it first.
  void DestroyItem(const std::string& guid);
  std::optional<ItemSaveData> TryLoadItemData(std::string_view guid) const;
  void SaveUniqueItem(std::string_view guid, const ItemSaveData& data);
  const RarityItemConfig* TryGetRarityItemConfigByGuid(std::string_view guid) const;
  const ItemTypeConfig* TryGetItemTypeConfigByGuid(std::string_view guid) const;
  ItemGuids GetAllItemGuids(SortMode sortMode = SortMode::None) const;

  /// Highest rarity first, then by type id, then highest level first. Leaves out what is not owned.
  ItemGuids SortItemsByRarity(const ItemGuids& guids) const;
  ItemGuids TryGetGuidsByItemType(std::string_view itemTypeId) const;
  int GetInventoryItemTypeCount() const;

  /// The types that the player has ever owned.
  std::vector<std::string> TryLoadAllGainedItemTypeIds() const;

  /// Rebuilds the caches from the save.
  void CashDataOnInit();

  // Equipment.
  std::optional<std::string> TryLoadEquippedItemGuid(std::string_view itemClassId) const;
  std::optional<std::string> TryGetEquippedItemGuidByItemClassId(std::string_view itemClassId) const;

  /// An empty GUID empties the slot.
  void SaveEquippedItem(const std::string& guid, std::string_view itemClassId);
  bool IsItemEquipped(std::string_view guid) const;
  ItemGuids GetAllEquippedItemGuids() const { return Caches().equippedItems; }
  std::vector<const RarityItemConfig*> GetAllEquipedRarityItemConfigs() const;

  /// The same, with a warning for each equipped item that is missing.
  std::vector<const RarityItemConfig*> GetEquippedItemRarityConfigs() const;

  /// The classes whose slot is filled.
  std::vector<std::string> TryGetAllGainedItemClassIds() const;

  // Fusing. The first of the selected items is the one that a fusion keeps.
  ItemGuids SelectedItems() const { return _selectedItems.Items(); }
  bool CouldFuse(const std::string& guid) const;
  bool TrySelectSameItemTypeAndRarity(const std::string& guid);
  bool TryRemoveFuseTarget(const std::string& guid) { return _selectedItems.Remove(guid); }
  void DeselectAllItems();
  bool IsSameTypeAndRarity(std::string_view guid, std::string_view otherGuid) const;

  /// Every item of which there are enough to fuse, in the order of SortItemsByRarity.
  ItemGuids GetAllFuseableItemGuid() const;
  ItemGuids GetHighestViableFuse() const;
  bool CanFuseAny() const { return !GetAllFuseableItemGuid().empty(); }

  // Recycling.
  /// What the item's level-ups have cost, as Currency gainables.
  Gainables TryLoadInvestedCurrencyAmounts(std::string_view guid) const;
  bool IsItemUpgraded(std::string_view guid) const;
  const CurrencyAmountData* TryGetRecyclePrice(std::string_view guid) const;
  bool CanAffordRecycle(std::string_view guid) const;

  /// Pays for setting an item back to level 1. The caller grants the refund in the callback, which runs on success.
  void TryRecycleItem(const std::string& guid, Callback<> onRecycleSuccess);

  // Patches.
  /// Those of the player's own equipment.
  std::vector<UnitAspectModification> TryLoadAllEquippedItemPatchesForUnitCategory(std::string_view categoryId) const;

  /// Those of a set of items worn together.
  std::vector<UnitAspectModification> GetPatchesFromOverrideItems(std::string_view categoryId,
                                                                  const std::vector<OverrideItem>& items) const;

  /// A preview of one item. Its synergy counts the equipped items, and not the item itself.
  std::vector<UnitAspectModification> TryLoadItemPatchesForTypeFromInventory(std::string_view itemTypeId,
                                                                             int rarityValue, int level,
                                                                             std::string_view categoryId) const;
  std::vector<UnitAspectModification> TryGetAddativePatchesAtRarity(const ItemTypeConfig& itemType, int rarityValue,
                                                                    std::string_view categoryId) const;

  /// How many of the equipped types have this type's element.
  int GetSynergyAmount(const std::vector<const ItemTypeConfig*>& equippedItems, const ItemTypeConfig& itemType) const;

 private:
  struct ItemCaches {
    void Add(const std::string& guid, const RarityItemConfig* config);

    ItemGuids order;
    std::map<std::string, const RarityItemConfig*, std::less<>> configs;
    ItemGuids equippedItems;
  };

  void Initialize() override { CashDataOnInit(); }
  void Check() const override;
  ItemCaches& Caches() const;
  ItemCaches LoadCaches() const;
  void RemoveItemFromInventory(const std::string& guid, const std::string& itemTypeId);
  std::optional<CurrencyAmounts> TryGetInvestedCosts(std::string_view guid) const;
  void AddToPatchList(std::string_view categoryId, std::vector<UnitAspectModification>& patches,
                      const OverrideItem& item, const std::vector<const ItemTypeConfig*>& equippedItems) const;

  std::vector<const ElementConfig*> allElements;
  std::vector<const ItemClassConfig*> allItemClasses;
  std::vector<const ItemTypeConfig*> allItems;
  std::vector<const RarityStyleConfig*> allRarityConfig;
  mutable std::optional<ItemCaches> _caches;
  FuseSelection _selectedItems;
  AppServiceField<UpgradeService> _metaGameUpgradeService;

  // Each class's empty slot shows its own icon, and each rarity's slot its own frame: two alike would leave the
  // player two slots of one look. Each class upgrades with its own scrolls: two on one would leave another's useless.
  FIELDS_WITH(BaseService, allElements, Distinct(allItemClasses, "icon", "upgradeCurrencyWalletId"), Required(allItems),
              Distinct(allRarityConfig, "rarityValue", "slotIcon"))
};

}  // namespace app
