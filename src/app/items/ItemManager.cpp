/*
 * Answers event bus requests to gain items, choose fusion targets and fuse, leaving storage and
 * the current selection to _itemService. A fusion takes its targets from the selection or from the
 * service's own pick, passes them through IsFusePossible, and only then lets FuseItems change
 * anything. The first target is kept and raised by one rarity, while the others are destroyed and
 * their invested currency is paid back. Events go out after the matching change has been made
 * through the service, so listeners can read the new state.
 */
#include "app/items/ItemManager.h"

#include "app/ids/IdContainer.h"
#include "app/tracking/TrackingContexts.h"
#include "app/windows/WindowExtensions.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

/// Tracks the fusions.
struct ItemFuseTracking : BaseTracking {
  static void TrackFuseSuccess(const RarityItemConfig& fused) {
    using namespace IdContainer::Tracking;
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(Parameter::ItemType, fused.ItemTypeId());
    parameters.Add(Parameter::ItemClass, fused.ItemClassId());
    parameters.Add(Parameter::ItemRarity, fused.RarityValue());
    TrackingService::LogEvent<MetaGameTrackingContext>(Event::Item_fuse, std::move(parameters));
  }
};

}  // namespace

REGISTER_TYPE(ItemManager);
// Nothing else answers the requests to gain, equip and fuse items.
REQUIRE_IN_SCENE("scenes/app", "Item Manager", ItemManager);

void ItemManager::OnEnable() {
  EventBus<EquipeItemRequestEvent>::Register({this, &ItemManager::OnEquipItemRequest});
  EventBus<UnequipItemEvent>::Register({this, &ItemManager::OnUnequipItem});
  EventBus<GainItemEventRequest>::Register({this, &ItemManager::OnGainItem});
  EventBus<FuseItemsRequestEvent>::Register({this, &ItemManager::OnFuseItemsRequest});
  EventBus<AddFuseTargetRequestEvent>::Register({this, &ItemManager::OnAddFuseTargetRequestEvent});
  EventBus<RemoveFuseTargetRequestEvent>::Register({this, &ItemManager::OnRemoveFuseTargetRequestEvent});
}

// Mirrors OnEnable pair by pair: a handler added there needs its Deregister here, with the same
// event and method.
void ItemManager::OnDisable() {
  EventBus<EquipeItemRequestEvent>::Deregister({this, &ItemManager::OnEquipItemRequest});
  EventBus<UnequipItemEvent>::Deregister({this, &ItemManager::OnUnequipItem});
  EventBus<GainItemEventRequest>::Deregister({this, &ItemManager::OnGainItem});
  EventBus<FuseItemsRequestEvent>::Deregister({this, &ItemManager::OnFuseItemsRequest});
  EventBus<AddFuseTargetRequestEvent>::Deregister({this, &ItemManager::OnAddFuseTargetRequestEvent});
  EventBus<RemoveFuseTargetRequestEvent>::Deregister({this, &ItemManager::OnRemoveFuseTargetRequestEvent});
}

void ItemManager::OnGainItem(const GainItemEventRequest& request) {
  const auto& [itemTypeId, rarityValue, amount] = request.itemAmount;
  // An amount of 3 makes three separate items at level 1, each with its own guid, events and
  // callback; 0 or less makes none.
  for (int count = 0; count < amount; ++count) {
    const std::string guid = _itemService->CreateAndSaveItemOfType(itemTypeId, 1, rarityValue);
    EventBus<GainedItemEvent>::Raise({guid, itemTypeId, rarityValue});
    if (request.equipOnGain) EventBus<EquipeItemRequestEvent>::Raise({guid});
    request.onItemGained(guid);
  }
}

// Only the class is taken from itemOfClass; guid is what gets saved as equipped for that class.
void ItemManager::FillSlot(const std::string& itemOfClass, const std::string& guid) {
  const ItemTypeConfig* type = _itemService->TryGetItemTypeConfigByGuid(itemOfClass);
  if (!type) {
    Logger::LogWarning(this, "Item Not Found");
    return;
  }

  _itemService->SaveEquippedItem(guid, type->ItemClassId());
  EventBus<EquipedItemsChangedEvent>::Raise({guid});
}

void ItemManager::OnAddFuseTargetRequestEvent(const AddFuseTargetRequestEvent& request) {
  if (_itemService->TrySelectSameItemTypeAndRarity(request.itemGuid)) {
    AnnounceSelection(request.itemGuid, request.onSuccess);
  }
}

void ItemManager::OnRemoveFuseTargetRequestEvent(const RemoveFuseTargetRequestEvent& request) {
  if (_itemService->TryRemoveFuseTarget(request.itemGuid)) AnnounceSelection(request.itemGuid, request.onSuccess);
}

// The requester's callback runs before the event, and the count is read from the service, so it
// already includes the change just made.
void ItemManager::AnnounceSelection(const std::string& guid, const Callback<>& onSuccess) {
  onSuccess();
  EventBus<FuseTargetChangedEvent>::Raise({guid, static_cast<int>(_itemService->SelectedItems().size())});
}

void ItemManager::OnFuseItemsRequest(const FuseItemsRequestEvent& request) {
  // A copy of the guids, so the reference to the kept one stays valid in FuseItems after the
  // selection is cleared.
  const ItemGuids targets = request.useSelected ? _itemService->SelectedItems() : _itemService->GetHighestViableFuse();
  if (IsFusePossible(targets)) FuseItems(targets.front(), {targets.begin() + 1, targets.end()});
}

bool ItemManager::IsFusePossible(const ItemGuids& targets) const {
  // Must come first: it also guards the front() below against an empty list.
  if (targets.size() < FuseItemCount) return false;

  const std::string& kept = targets.front();
  for (const std::string& target : targets) {
    if (!_itemService->IsSameTypeAndRarity(target, kept)) return false;
  }

  // At a rarity that its type does not have, the kept item would vanish with the other two.
  const auto data = _itemService->TryLoadItemData(kept);
  const ItemTypeConfig* type = _itemService->TryGetItemTypeConfigByGuid(kept);
  // An item at rarity 1, for example, can be fused only if its type has a config for rarity 2.
  return data && type && _itemService->TryGetRarityItemConfig(*type, data->rarityValue + 1);
}

void ItemManager::FuseItems(const std::string& kept, const ItemGuids& sacrifices) {
  // Comes before the destruction, so that the unequip event is raised while the sacrifice still
  // exists.
  UnEquipItems(sacrifices);
  const Gainables refunds = GetRefundAndDestroyFuseSacrifices(sacrifices);
  IncreaseRarity(kept);
  // Paid out only after the sacrifices are gone and the new rarity is saved.
  for (const auto& refund : refunds) refund->Gain();
  _itemService->DeselectAllItems();
  // Looked up after IncreaseRarity, so that the rarity tracked is the one the fusion gave.
  ItemFuseTracking::TrackFuseSuccess(*_itemService->TryGetRarityItemConfigByGuid(kept));

  EventBus<FuseTargetChangedEvent>::Raise();
  EventBus<FuseSuccessEvent>::Raise({kept, sacrifices});
  EventBus<GainedItemEvent>::Raise();
  WindowExtensions::Open(ItemGuidWindowData(WindowID::ItemApplyFuse, RequestType::Push, kept));
}

void ItemManager::UnEquipItems(const ItemGuids& guids) {
  for (const std::string& guid : guids) {
    if (_itemService->IsItemEquipped(guid)) EventBus<UnequipItemEvent>::Raise({guid});
  }
}

Gainables ItemManager::GetRefundAndDestroyFuseSacrifices(const ItemGuids& sacrifices) {
  Gainables refunds;
  for (const std::string& guid : sacrifices) {
    // The invested amounts are looked up by guid, so they have to be read before DestroyItem.
    CopyTo(_itemService->TryLoadInvestedCurrencyAmounts(guid), refunds, false);
    _itemService->DestroyItem(guid);
  }
  return refunds;
}

// Works on a loaded copy, so the higher rarity counts only once it is saved back under the same
// guid; an item without data is left alone.
void ItemManager::IncreaseRarity(const std::string& guid) {
  if (std::optional<ItemSaveData> data = _itemService->TryLoadItemData(guid)) {
    ++data->rarityValue;
    _itemService->SaveUniqueItem(guid, *data);
  }
}

}  // namespace app
