#pragma once

#include "app/wallet/Currencies.h"
#include "sdk/events/EventBus.h"

// A request is answered inside its Raise: the answer events and the callback have run when that returns.
namespace app {

/// An amount of one item type at one rarity.
struct ItemAmount {
  std::string itemId;  ///< The item type's.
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

struct EquipeItemRequestEvent {
  std::string itemGuid;
};

/// Asks to empty the slot of this item's class, whichever item it holds.
struct UnequipItemEvent {
  std::string itemGuid;
};

struct EquipedItemsChangedEvent {
  std::string itemGuid;  ///< Empty when a slot was emptied.
};

struct AddFuseTargetRequestEvent {
  std::string itemGuid;
  Callback<> onSuccess = nullptr;
};

struct RemoveFuseTargetRequestEvent {
  std::string itemGuid;
  Callback<> onSuccess = nullptr;
};

struct FuseTargetChangedEvent {
  std::string itemGuid;  ///< Empty after a fusion.
  int fuseTargetCount = 0;
};

struct FuseItemsRequestEvent {
  bool useSelected = false;  ///< Otherwise the best three that the player owns.
};

struct FuseSuccessEvent {
  std::string fusedItem;
  std::vector<std::string> destoryedItems;
};

/// The price is paid: asks to set the item back to level 1. The requester grants the refund in `OnSuccess`.
struct ItemRecycleRequestEvent {
  std::string itemGuid;
  Callback<> OnSuccess = nullptr;
};

struct ItemRecycleSuccessEvent {
  std::string itemGuid;
  CurrencyAmounts refundedCurrency;
};

}  // namespace app
