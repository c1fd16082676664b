/*
 * Keeps one saved record per item type, holding the highest rarity met and whether that is still
 * new, and derives the discovered lists from the records. IsNewItem is the centre: it creates or
 * raises a record as it answers, and both SetAsSeen and GetAllNewItemGuids go through it. The
 * lists are rebuilt when a type gets its first record there.
 */
#include "app/items/DiscoveredItemService.h"

#include "app/ids/ValueContainers.h"
#include "app/items/ItemService.h"

namespace app {

REGISTER_TYPE(DiscoveredItemService);
ASKS_AT_START(DiscoveredItemService, ItemService);

// The refresh is needed even after the equipped items, since types already on record trigger none.
void DiscoveredItemService::Initialize() {
  SetEquippedItemsAsSeen();
  RefreshDiscoveredList();
}

void DiscoveredItemService::RefreshDiscoveredList() {
  _discoveredItemTypes.clear();
  _discoveredItemClassIds.clear();
  for (const ItemTypeConfig* type : _itemService->GetAllItemTypeConfigs()) {
    if (!TryLoad(type->ItemTypeId())) continue;

    _discoveredItemTypes.push_back(type->ItemTypeId());
    _discoveredItemClassIds.push_back(type->ItemClassId());
  }
}

std::optional<NewItemSaveData> DiscoveredItemService::TryLoad(std::string_view itemTypeId) const {
  return SaveService::TryLoad<NewItemSaveData>(SafeSaveDataContext::ItemSeen, itemTypeId);
}

NewItemSaveData DiscoveredItemService::LoadOrCreateNewItem(std::string_view itemTypeId, int rarity) {
  if (const auto stored = TryLoad(itemTypeId)) return *stored;

  const NewItemSaveData created = SaveNewItem(itemTypeId, rarity, true);
  RefreshDiscoveredList();
  return created;
}

NewItemSaveData DiscoveredItemService::SaveNewItem(std::string_view itemTypeId, int rarity, bool isNew) {
  const NewItemSaveData record{.highestRaritySeen = rarity, .isNew = isNew};
  SaveService::Save(SafeSaveDataContext::ItemSeen, itemTypeId, record);
  return record;
}

bool DiscoveredItemService::IsNewItem(std::string_view itemTypeId, int rarityValue) {
  NewItemSaveData record = LoadOrCreateNewItem(itemTypeId, rarityValue);
  // With 2 on record, rarity 3 is saved and new, while rarity 1 leaves the record alone and yields
  // false.
  if (rarityValue > record.highestRaritySeen) record = SaveNewItem(itemTypeId, rarityValue, true);
  return rarityValue == record.highestRaritySeen && record.isNew;
}

void DiscoveredItemService::SetAsSeen(std::string_view itemTypeId, int rarityValue) {
  // The check keeps a lower rarity from overwriting the record's highest.
  if (IsNewItem(itemTypeId, rarityValue)) SaveNewItem(itemTypeId, rarityValue, false);
}

void DiscoveredItemService::SetAsSeen(std::string_view itemGuid) {
  if (const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(itemGuid)) {
    SetAsSeen(item->ItemTypeId(), item->RarityValue());
  }
}

void DiscoveredItemService::SetEquippedItemsAsSeen() {
  for (const std::string& guid : _itemService->GetAllEquippedItemGuids()) SetAsSeen(guid);
}

std::vector<std::string> DiscoveredItemService::GetAllNewItemGuids() {
  // Marks equipped items first, so that they are not reported as new.
  SetEquippedItemsAsSeen();

  // A type's highest rarity comes first and raises its record, so its lower ones are not new.
  ItemGuids newItems;
  for (const std::string& guid : _itemService->GetAllItemGuids(SortMode::Rarity)) {
    const RarityItemConfig& item = *_itemService->TryGetRarityItemConfigByGuid(guid);
    // Asking does not clear the flag, so two new items of the same type and rarity are both
    // listed.
    if (IsNewItem(item.ItemTypeId(), item.RarityValue())) newItems.push_back(guid);
  }
  return newItems;
}

}  // namespace app
