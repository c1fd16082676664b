/*
 * When its game mode is unlocked, creates and equips each configured starting item and records it
 * as discovered. Owning even one item blocks the whole grant, so a repeated call hands out nothing
 * twice.
 */
#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/Level.h"
#include "sdk/logger/Logger.h"

namespace app {

/// Hands out the starting equipment, one of each item, unless the player owns something already.
class GainAndEquipItemsAction final : public Object, public IGameModeUnlockAction {
  void Invoke(const Level&) override {
    if (!_itemService->GetAllItemGuids().empty()) {
      return Logger::LogWarning(this, "Gain Starting Items attempted more than once");
    }
    for (const ItemAmount& item : items) GainAndEquip(item);
    // Comes after the loop, when all the starting items have been equipped.
    _discoveredItemService->SetEquippedItemsAsSeen();
  }

  void GainAndEquip(const ItemAmount& item) {
    const std::string guid = _itemService->CreateAndSaveItemOfType(item.itemId, /*level=*/1, item.rarityValue);
    const ItemTypeConfig* config = _itemService->TryGetItemConfigById(item.itemId);
    // Equipping needs the class id from the config, so without a config the item is neither
    // equipped nor recorded as discovered.
    if (!config) return;

    _itemService->SaveEquippedItem(guid, config->ItemClassId());
    _discoveredItemService->LoadOrCreateNewItem(item.itemId, item.rarityValue);
  }

  std::vector<ItemAmount> items;
  AppServiceField<ItemService> _itemService;
  AppServiceField<DiscoveredItemService> _discoveredItemService;

  FIELDS(items)
};

REGISTER_TYPE(GainAndEquipItemsAction);

}  // namespace app
