#pragma once

#include "app/services/BaseService.h"
#include "app/services/ServiceField.h"
#include "sdk/save/SaveService.h"

namespace app {

class ItemService;

/// Whether an item type is new to the player, and the highest rarity of it seen.
struct NewItemSaveData : ISaveData {
  int highestRaritySeen = 0;
  bool isNew = false;

  FIELDS(highestRaritySeen, isNew)
};

/// Remembers the highest rarity at which each item type was met, and whether the player has looked at it there. Any
/// question about a type discovers it, and random rewards draw from the discovered types.
class DiscoveredItemService final : public BaseService, public IAppService {
 public:
  std::vector<std::string> AllDiscoveredItemTypes() const { return _discoveredItemTypes; }

  /// One entry for each discovered type, so a class may occur several times.
  std::vector<std::string> AllDiscoveredItemClassIds() const { return _discoveredItemClassIds; }
  void RefreshDiscoveredList();

  std::optional<NewItemSaveData> TryLoad(std::string_view itemTypeId) const;
  NewItemSaveData LoadOrCreateNewItem(std::string_view itemTypeId, int rarity);
  NewItemSaveData SaveNewItem(std::string_view itemTypeId, int rarity, bool isNew);

  /// A higher rarity than any before is new again; a lower one never is.
  bool IsNewItem(std::string_view itemTypeId, int rarityValue);
  void SetAsSeen(std::string_view itemTypeId, int rarityValue);
  void SetAsSeen(std::string_view itemGuid);
  void SetEquippedItemsAsSeen();
  std::vector<std::string> GetAllNewItemGuids();

 private:
  void Initialize() override;
  void Dispose() override { _discoveredItemTypes.clear(); }

  AppServiceField<ItemService> _itemService;
  std::vector<std::string> _discoveredItemTypes;
  std::vector<std::string> _discoveredItemClassIds;
};

}  // namespace app
