/*
 * Provides the slots and lists from which a fusion is put together. A fuse slot reads its selected
 * state from the service when filled, and a tap sends a request whose callback updates the tick.
 * Previews show an item without taking taps, and the list panel splits the inventory into items
 * that can be fused and the rest.
 */
#include "metagame/items/FuseSlots.h"

#include "app/ids/IdContainer.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"

namespace metagame {

REGISTER_TYPE(FuseItemSlotController, FuseItemPreviewSlotController, FuseableItemPanels);

bool FuseItemSlotController::Init(const std::string& itemGuid) {
  Select(Contains(_itemService->SelectedItems(), itemGuid));
  const bool isShown = TryShowAsItem(itemGuid);
  // Comes last, because it reads both _isSelected and the slot's guid.
  ShowUsable();
  return isShown;
}

bool FuseItemSlotController::TrySetRarityConfig(int rarityValue) {
  const int highest = static_cast<int>(_itemService->RarityIds().size()) - 1;
  // With five rarities the highest is 4, so 4 with +1 stays 4, and 0 with -1 stays 0. The lower
  // bound is applied last, so an empty rarity list, whose highest is -1, still gives 0.
  return ItemSlotController::TrySetRarityConfig(std::max(std::min(rarityValue + rarityValueManipulation, highest), 0));
}

std::string_view FuseItemSlotController::Prefix() const { return IdContainer::Buttons::FuseItemTile; }

void FuseItemSlotController::OnButtonClicked(const std::string& guid) {
  if (_isSelected) {
    // The slot does not change its own state here; that waits until the callback is run.
    EventBus<RemoveFuseTargetRequestEvent>::Raise({guid, {this, [this] { Select(false); }}});
  } else {
    EventBus<AddFuseTargetRequestEvent>::Raise({guid, {this, [this] { Select(true); }}});
  }
}

void FuseItemSlotController::Select(bool isSelected) {
  _isSelected = isSelected;
  if (checkMark) checkMark->SetActive(isSelected);
}

void FuseItemSlotController::ShowUsable() {
  // A selected item stays usable whatever CouldFuse says, or it could not be taken out again.
  const bool isUsable = _isSelected || _itemService->CouldFuse(Guid());
  if (deactivatedVisual) deactivatedVisual->SetActive(!isUsable);
  if (buttonController) buttonController->SetInteractable(isUsable);
}

bool FuseItemPreviewSlotController::Init(const std::string& itemGuid) {
  TryShowAsItem(itemGuid);
  if (buttonController) buttonController->SetShouldBeInteractable(false);
  return true;
}

void FuseableItemPanels::OnEnable() { EventBus<GainItemEventRequest>::Register({this, &FuseableItemPanels::Init}); }

void FuseableItemPanels::OnDisable() { EventBus<GainItemEventRequest>::Deregister({this, &FuseableItemPanels::Init}); }

void FuseableItemPanels::SetIds() {
  const std::vector<std::string> fusable = _itemService->GetAllFuseableItemGuid();
  if (showFusables) {
    ids = fusable;
  } else {
    ids = _itemService->GetAllItemGuids(SortMode::Rarity);
    // Removing entries keeps the rarity order of those that remain.
    std::erase_if(ids, [&](const std::string& guid) { return Contains(fusable, guid); });
  }
  if (emptyHint) emptyHint->SetActive(ids.empty());
}

}  // namespace metagame
