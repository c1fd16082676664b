/*
 * Equipping and unequipping both come down to one FillSlot call, while gaining items, choosing
 * fuse targets and fusing have handlers of their own; item data is reached through the ItemService
 * in _itemService.
 */
#pragma once

#include "app/items/ItemService.h"

namespace app {

/// Answers the requests to gain, equip and fuse items. It lives in the app scene, since levels grant items too.
class ItemManager final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  void OnGainItem(const GainItemEventRequest& request);
  void OnEquipItemRequest(const EquipeItemRequestEvent& request) { FillSlot(request.itemGuid, request.itemGuid); }
  void OnUnequipItem(const UnequipItemEvent& request) { FillSlot(request.itemGuid, ""); }
  // The first GUID tells whose slot is meant, the second what goes in. Unequipping therefore still
  // names the item, but passes an empty second GUID.
  void FillSlot(const std::string& itemOfClass, const std::string& guid);

  void OnAddFuseTargetRequestEvent(const AddFuseTargetRequestEvent& request);
  void OnRemoveFuseTargetRequestEvent(const RemoveFuseTargetRequestEvent& request);
  void AnnounceSelection(const std::string& guid, const Callback<>& onSuccess);

  void OnFuseItemsRequest(const FuseItemsRequestEvent& request);
  bool IsFusePossible(const ItemGuids& targets) const;
  void FuseItems(const std::string& kept, const ItemGuids& sacrifices);
  void UnEquipItems(const ItemGuids& guids);
  Gainables GetRefundAndDestroyFuseSacrifices(const ItemGuids& sacrifices);
  void IncreaseRarity(const std::string& guid);

  AppServiceField<ItemService> _itemService;
};

}  // namespace app
