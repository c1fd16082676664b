/*
 * Decides which ids three kinds of item panel show, while the base class owns the slots. One takes
 * the item classes, one the owned items less the equipped ones, and one a list that its owner
 * hands in. The latter two run Init again on an event while they are enabled, each on a different
 * one.
 */
#include "metagame/items/ItemPanels.h"

#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "metagame/items/ItemSlots.h"
#include "sdk/events/EventBus.h"

namespace metagame {

REGISTER_TYPE(EquippedItemsPanel, InventoryItemsPanel, ItemPanel);

void EquippedItemsPanel::SetIds() { ids = _itemService->GetAllItemClasses(); }

void EquippedItemsPanel::Animate(const std::string& itemGuid) {
  const ItemTypeConfig* itemType = _itemService->TryGetItemTypeConfigByGuid(itemGuid);
  if (!itemType) return;

  for (const auto& slot : AllSlots()) {
    auto* classSlot = dynamic_cast<EquippedItemsSlotController*>(slot.Get());
    // The loop does not stop at a match, so every slot of that class plays its animations.
    if (classSlot && classSlot->Id() == itemType->ItemClassId()) classSlot->PlayEquipAnimations();
  }
}

void InventoryItemsPanel::OnEnable() { EventBus<GainedItemEvent>::Register({this, &InventoryItemsPanel::Init}); }

void InventoryItemsPanel::OnDisable() { EventBus<GainedItemEvent>::Deregister({this, &InventoryItemsPanel::Init}); }

void InventoryItemsPanel::SetIds() {
  ids = _itemService->GetAllItemGuids(SortMode::Rarity);
  // Erasing keeps the order of the remaining ids, so the list stays sorted by rarity.
  std::erase_if(ids, [this](const std::string& guid) { return _itemService->IsItemEquipped(guid); });
}

void ItemPanel::OnEnable() { EventBus<GainItemEventRequest>::Register({this, &ItemPanel::Init}); }

void ItemPanel::OnDisable() { EventBus<GainItemEventRequest>::Deregister({this, &ItemPanel::Init}); }

}  // namespace metagame
