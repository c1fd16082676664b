#pragma once

#include "app/ids/Names.h"
#include "app/wallet/Currencies.h"
#include "sdk/events/EventBus.h"

// A request is answered inside its Raise: the answer events and the callback have run when that returns.
namespace app {

/// An amount of one item type at one rarity.
struct ItemAmount {
  ItemTypeName itemId;  ///< The item type's.
  int rarityValue = 0;
  int amount = 0;

  FIELDS(itemId, rarityValue, amount)
};

/// Asks the item service for new items.
struct GainItemEventRequest {
  ItemAmount itemAmount;
  Callback<const std::string&> onItemGained = nullptr;  ///< Told each new item's GUID.
  bool equipOnGain = false;
};

/// An item was created. After a fusion it is raised empty, as a sign that the inventory has changed.
struct GainedItemEvent {
  std::string itemGuid;
  std::string itemTypeId;
  int rarityValue = 0;
};

/// Asks to equip an owned item.
struct EquipeItemRequestEvent {
  std::string itemGuid;
};

/// Asks to empty the slot of this item's class, whichever item it holds.
struct UnequipItemEvent {
  std::string itemGuid;
};

/// An item has been equipped, or a slot emptied.
struct EquipedItemsChangedEvent {
  std::string itemGuid;  ///< Empty when a slot was emptied.
};

/// Asks to put an item among those to be fused.
struct AddFuseTargetRequestEvent {
  std::string itemGuid;
  Callback<> onSuccess = nullptr;
};

/// Asks to take an item from those to be fused.
struct RemoveFuseTargetRequestEvent {
  std::string itemGuid;
  Callback<> onSuccess = nullptr;
};

/// The items to be fused have changed.
struct FuseTargetChangedEvent {
  std::string itemGuid;  ///< Empty after a fusion.
  int fuseTargetCount = 0;
};

/// Asks to fuse three items into one of the next rarity.
struct FuseItemsRequestEvent {
  bool useSelected = false;  ///< Otherwise the best three that the player owns.
};

/// Items have been fused: the new one, and those that went into it.
struct FuseSuccessEvent {
  std::string fusedItem;
  std::vector<std::string> destoryedItems;
};

/// The price is paid: asks to set the item back to level 1. The requester grants the refund in `OnSuccess`.
struct ItemRecycleRequestEvent {
  std::string itemGuid;
  Callback<> OnSuccess = nullptr;
};

/// An item has been recycled, and what it gave back.
struct ItemRecycleSuccessEvent {
  std::string itemGuid;
  CurrencyAmounts refundedCurrency;
};

}  // namespace app
