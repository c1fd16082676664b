/*
 * Decides what a chest gives from the number of times it has been opened. That saved number is
 * split into a position within the cycle and a count of finished cycles; the position selects one
 * of the contents in order, and the content turns both into an item. GainContents then requests
 * the item and, once it is gained, opens the window that shows it. A content check refuses chests
 * whose cycle has no openings.
 */
#include "app/chests/SemiRandomItemChest.h"

#include <charconv>
#include <ranges>

#include "app/ids/ValueContainers.h"
#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/windows/WindowExtensions.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(SemiRandomItemChest, DefinedRarityChestContent, FixedItemChestContent);

namespace {

std::optional<GeneratedItem> RandomDiscoveredItem(int rarity) {
  const auto itemTypes = AppServiceField<DiscoveredItemService>()->AllDiscoveredItemTypes();
  if (itemTypes.empty()) return std::nullopt;
  return GeneratedItem{SelectRandom(itemTypes), 1, rarity};
}

void CheckChestContents() {
  for (const ChestService* service : Assets::LoadAll<ChestService>("config/services")) {
    for (const auto& config : service->ChestConfigs()) {
      const auto* chest = dynamic_cast<const SemiRandomItemChest*>(config.get());
      // Counting the items also parses each rarityOrder, so a malformed order comes to light in
      // this check too, and not first when a player opens the chest.
      if (chest && chest->TotalItemCount() == 0)
        Assets::RefuseValue(&chest->Id(), fmt::format("the chest {} is empty", chest->Id()));
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckChestContents);

std::optional<GeneratedItem> DefinedRarityChestContent::GetGeneratedItem(int itemIndex, int) const {
  return RandomDiscoveredItem(RandomRarities().at(itemIndex));
}

std::vector<int> DefinedRarityChestContent::RandomRarities() const {
  std::vector<int> rarities;
  for (const auto entry : std::views::split(std::string_view(rarityOrder), ',')) {
    // The number is parsed straight into the element just added. "1,1,2,1,3" becomes five
    // rarities, while "1,,2" fails on its empty entry and "1,2x" because parsing stops before the
    // entry's end.
    const auto [stop, error] = std::from_chars(entry.begin(), entry.end(), rarities.emplace_back());
    if (error != std::errc{} || stop != entry.end()) {
      Assets::RefuseValue(&rarityOrder,
                          fmt::format("the rarityOrder \"{}\" is not whole numbers between commas", rarityOrder));
    }
    if (rarities.back() < 0 || rarities.back() > HighestRarity) {
      Assets::RefuseValue(&rarityOrder, fmt::format("the rarityOrder \"{}\": its rarity {}", rarityOrder,
                                                    OutOfBounds(rarities.back(), 0, HighestRarity)));
    }
  }
  return rarities;
}

std::optional<GeneratedItem> FixedItemChestContent::GetGeneratedItem(int, int chestLoops) const {
  // The first cycle gives the fixed item even if it is already known. From the second on, it is
  // given only while dropIfNew is set and the item still counts as new.
  if (chestLoops <= 0 || (dropIfNew && IsNewItemType())) {
    return GeneratedItem{itemGainable.ItemTypeId(), 1, itemGainable.Rarity()};
  }
  return RandomDiscoveredItem(fallbackRarity);
}

bool FixedItemChestContent::IsNewItemType() const {
  return AppServiceField<DiscoveredItemService>()->IsNewItem(itemGainable.ItemTypeId(), itemGainable.Rarity());
}

void SemiRandomItemChest::GainContents() const {
  const auto item = GenerateContents();
  if (!item) return Logger::LogError(this, fmt::format("The chest {} has nothing to give", Id()));

  EventBus<GainItemEventRequest>::Raise({.itemAmount = {item->ItemTypeId, item->Rarity, item->Amount},
                                         .onItemGained = {this, &SemiRandomItemChest::SendOpenedChestEvent}});
}

std::optional<GeneratedItem> SemiRandomItemChest::GenerateContents() const {
  const auto total = static_cast<std::uint64_t>(TotalItemCount());
  // Also keeps the division below from dividing by zero.
  if (total == 0) return std::nullopt;

  auto record = SaveService::LoadOrCreate<ChestSaveData>(SafeSaveDataContext::Shop, Id());
  // With six openings in a cycle and a count of 13, the position is 1 and two cycles are finished.
  auto item = ItemAt(static_cast<int>(record.count % total), static_cast<int>(record.count / total));
  // A draw that yields nothing leaves the count alone, so the next opening tries the same position
  // again.
  if (item) {
    ++record.count;
    SaveService::Save(SafeSaveDataContext::Shop, Id(), record);
  }
  return item;
}

int SemiRandomItemChest::TotalItemCount() const {
  int total = 0;
  for (const auto& content : itemContents) total += content->GetCount();
  return total;
}

std::optional<GeneratedItem> SemiRandomItemChest::ItemAt(int openedChestCountIndex, int chestLoops) const {
  int index = openedChestCountIndex;
  for (const auto& content : itemContents) {
    // Each content covers the next GetCount positions. With contents of five and one, position 5
    // passes the first, becomes 0 and lands on the second, so reordering the contents changes what
    // saved counts lead to.
    if (index < content->GetCount()) return content->GetGeneratedItem(index, chestLoops);
    index -= content->GetCount();
  }
  return std::nullopt;
}

void SemiRandomItemChest::SendOpenedChestEvent(const std::string& gainedItemGuid) const {
  const GainTileData tile{GainedWindowElementType::ItemInstance, gainedItemGuid, 1};
  WindowExtensions::Open(GainedWindowData(WindowID::GainedWindow, RequestType::Push, {tile}, gainedWindowFlourish));
}

}  // namespace app
