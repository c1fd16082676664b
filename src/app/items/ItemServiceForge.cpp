/*
 * Decides which owned items can be fused, holds the current fuse selection, and works out what
 * recycling an upgraded item costs and refunds. Lookups go from an item's guid to its
 * RarityItemConfig, and the Try methods give an empty result when a config or save record they
 * need is absent. Recycling tests upgrade level, price and invested costs before it spends
 * currency, then hands the request on as an event.
 */
#include "app/gainables/Gainables.h"
#include "app/items/ItemService.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/logger/Logger.h"

namespace app {

bool ItemService::CouldFuse(const std::string& guid) const {
  const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
  if (item && item->RarityValue() >= HighestRarity) return false;

  // The first selected item sets the config for the rest, and TrySelectSameItemTypeAndRarity adds
  // only matches, so comparing with the front is enough. Once FuseItemCount items are selected,
  // every further one is refused.
  const ItemGuids selected = SelectedItems();
  return selected.empty() || (selected.size() < FuseItemCount && IsSameTypeAndRarity(guid, selected.front()));
}

bool ItemService::TrySelectSameItemTypeAndRarity(const std::string& guid) {
  if (!CouldFuse(guid)) return false;

  _selectedItems.Add(guid);
  return true;
}

void ItemService::DeselectAllItems() {
  CashDataOnInit();
  _selectedItems = {};
}

bool ItemService::IsSameTypeAndRarity(std::string_view guid, std::string_view otherGuid) const {
  const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
  // Two guids match when they lead to the same config object; the null test keeps two unknown
  // guids from matching each other.
  return item && item == TryGetRarityItemConfigByGuid(otherGuid);
}

ItemGuids ItemService::GetAllFuseableItemGuid() const {
  // Copies are counted per config, so an item stays in the result only if at least FuseItemCount
  // items, itself included, share its config and it lies below HighestRarity.
  std::map<const RarityItemConfig*, int> counts;
  for (const auto& [guid, item] : Caches().configs) ++counts[item];

  ItemGuids guids = GetAllItemGuids();
  std::erase_if(guids, [&](const std::string& guid) {
    const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
    return item->RarityValue() >= HighestRarity || counts[item] < FuseItemCount;
  });
  return SortItemsByRarity(guids);
}

ItemGuids ItemService::GetHighestViableFuse() const {
  ItemGuids guids = GetAllFuseableItemGuid();
  if (guids.size() > FuseItemCount) guids.resize(FuseItemCount);
  return guids;
}

std::optional<CurrencyAmounts> ItemService::TryGetInvestedCosts(std::string_view guid) const {
  const auto data = TryLoadItemData(guid);
  const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
  if (!data || !item) return std::nullopt;
  return _metaGameUpgradeService->TryGetUpgradeCostAtLevelRange(*item, 1, data->level);
}

Gainables ItemService::TryLoadInvestedCurrencyAmounts(std::string_view guid) const {
  Gainables refunds;
  for (const CurrencyAmountData& cost : TryGetInvestedCosts(guid).value_or(CurrencyAmounts{})) {
    refunds.push_back(MakeShared<Currency>(cost.WalletId(), cost.Amount(), HashedKey("refund")));
  }
  return refunds;
}

bool ItemService::IsItemUpgraded(std::string_view guid) const {
  const auto data = TryLoadItemData(guid);
  if (!data) {
    Logger::LogWarning(this, fmt::format("Cannot check if item is upgraded, ItemData not found for guid: {}", guid));
  }
  // A missing record counts as not upgraded, and so does level 1: level 2 is the first that gives
  // true.
  return data && data->level > 1;
}

const CurrencyAmountData* ItemService::TryGetRecyclePrice(std::string_view guid) const {
  const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
  const RarityStyleConfig* style = item ? TryGetRarityStyleConfig(item->RarityValue()) : nullptr;
  return style ? &style->RecycleCost() : nullptr;
}

bool ItemService::CanAffordRecycle(std::string_view guid) const {
  const CurrencyAmountData* price = TryGetRecyclePrice(guid);
  if (!price) {
    Logger::LogWarning(this, fmt::format("Cannot afford recycle, RarityItemConfig not found for guid: {}", guid));
  }
  return price && WalletExtensions::Wallet().CanAfford(price->WalletId(), price->Amount());
}

void ItemService::TryRecycleItem(const std::string& guid, Callback<> onRecycleSuccess) {
  // Without a cost table there would be no refund and no reset, so nothing must be paid either.
  if (!IsItemUpgraded(guid) || !CanAffordRecycle(guid) || !TryGetInvestedCosts(guid)) return;

  // The dereference relies on CanAffordRecycle above, which is false when there is no price.
  const CurrencyAmountData& price = *TryGetRecyclePrice(guid);
  // Payment comes first, and a failed spend raises no event. The callback travels with the event
  // and is not called here.
  if (WalletExtensions::SpendCurrencyRequest(price.WalletId(), price.Amount())) {
    EventBus<ItemRecycleRequestEvent>::Raise({guid, std::move(onRecycleSuccess)});
  }
}

}  // namespace app
