/*
 * Keeps the player's items in the save and mirrors them in memory. Three kinds of record work
 * together: one per item with its level and rarity, one per item type listing GUIDs, and one per
 * class naming the equipped GUID. The caches join these with the catalogue's configs, and the
 * methods that change ownership or equipment update both save and caches, so the two must be
 * changed together. The id kinds at the end collect their known ids from the ItemService assets
 * instead of from the player's save.
 */
#include "app/items/ItemService.h"

#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "app/upgrades/IUpgradable.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

/// The items of one type, in the order in which they were gained.
struct ItemTypeInventorySaveData : ISaveData {
  ItemGuids itemGuids;

  FIELDS(itemGuids)
};

/// One slot of the equipment, which may be empty.
struct EquippedItemSaveData : IEncryptedSaveData {
  std::string itemGuid;

  FIELDS(itemGuid)
};

std::optional<ItemTypeInventorySaveData> TryLoadItemTypeInventory(std::string_view itemTypeId) {
  return SaveService::TryLoad<ItemTypeInventorySaveData>(SafeSaveDataContext::ItemTypeInventory, itemTypeId);
}

// The first item of a type starts from an empty list, so this also creates the type's record.
// Nothing checks for a GUID that is already listed.
void AddItemToInventory(const std::string& guid, std::string_view itemTypeId) {
  ItemTypeInventorySaveData inventory = TryLoadItemTypeInventory(itemTypeId).value_or(ItemTypeInventorySaveData{});
  inventory.itemGuids.push_back(guid);
  SaveService::Save(SafeSaveDataContext::ItemTypeInventory, itemTypeId, inventory);
}

// Draws again while the id has an item record. The id is not reserved here, so the caller has to
// save the item under it before asking for another.
std::string CreateUniqueItemId() {
  std::string guid = Random::Guid();
  while (SaveService::DoesKeyExist(UnsafeSaveDataContext::PlayerItems, guid)) guid = Random::Guid();
  return guid;
}

}  // namespace

REGISTER_TYPE(ItemService);

// Keeps order and configs holding the same GUIDs: an item without a config enters neither, and a
// GUID that comes twice is listed once, as try_emplace then reports no insertion.
void ItemService::ItemCaches::Add(const std::string& guid, const RarityItemConfig* config) {
  if (config && configs.try_emplace(guid, config).second) order.push_back(guid);
}

// Loads on first use, even from const methods, which is why _caches is mutable. References into
// the lists do not outlive a change to them or a rebuild.
ItemService::ItemCaches& ItemService::Caches() const {
  if (!_caches) _caches = LoadCaches();
  return *_caches;
}

void ItemService::CashDataOnInit() { _caches = LoadCaches(); }

// Must not go through Caches(), which would call back here while _caches is still empty. The order
// is by catalogue type, then by gain: items gained as A1, B1, A2 stand so during the session, but
// as A1, A2, B1 after a reload if type A is listed first.
ItemService::ItemCaches ItemService::LoadCaches() const {
  ItemCaches caches;
  for (const ItemTypeConfig* type : allItems) {
    const auto inventory = TryLoadItemTypeInventory(type->ItemTypeId());
    if (!inventory) continue;

    for (const std::string& guid : inventory->itemGuids) {
      // An item whose record is missing, or whose type lacks that rarity, stays out of the caches,
      // though its GUID remains in the saved inventory.
      if (const auto data = TryLoadItemData(guid)) caches.Add(guid, TryGetRarityItemConfig(*type, data->rarityValue));
    }
  }

  for (const std::string& itemClassId : GetAllItemClasses()) {
    const auto guid = TryLoadEquippedItemGuid(itemClassId);
    // The GUID is not checked against configs, so readers of equippedItems must cope with one that
    // has no config.
    if (guid && !Contains(caches.equippedItems, *guid)) caches.equippedItems.push_back(*guid);
  }
  return caches;
}

std::string ItemService::CreateAndSaveItemOfType(const std::string& itemTypeId, int level, int rarityValue) {
  const std::string guid = CreateUniqueItemId();
  SaveUniqueItem(guid, {.level = level, .rarityValue = rarityValue});

  const auto itemClassId = TryGetItemClassID(itemTypeId);
  // Writes a record for a class whose slot is missing or empty, since the load tells these two
  // apart no more than its callers can. A filled slot is left alone.
  if (itemClassId && !TryLoadEquippedItemGuid(*itemClassId)) SaveEquippedItem("", *itemClassId);

  // An unknown type or rarity gives a null config, which Add ignores; the item is then saved and
  // its GUID returned, but it is not cached.
  Caches().Add(guid, TryGetRarityItemConfigByItemTypeId(itemTypeId, rarityValue));
  AddItemToInventory(guid, itemTypeId);
  return guid;
}

// The type is found through the caches, so the inventory entry has to go before the cache entry.
// An unknown type only warns, and the item's record is still deleted. Neither equippedItems nor
// the saved slot is touched, hence the need to unequip first. Pass a GUID that does not refer into
// the caches, as it is used again after the erasures.
void ItemService::DestroyItem(const std::string& guid) {
  if (const ItemTypeConfig* type = TryGetItemTypeConfigByGuid(guid)) {
    RemoveItemFromInventory(guid, type->ItemTypeId());
  } else {
    Logger::LogWarning(this, "Cannot Remove Item from Inventory, ItemType not found " + guid);
  }

  Caches().configs.erase(guid);
  std::erase(Caches().order, guid);
  SaveService::Delete(UnsafeSaveDataContext::PlayerItems, guid);
}

void ItemService::RemoveItemFromInventory(const std::string& guid, const std::string& itemTypeId) {
  auto inventory = TryLoadItemTypeInventory(itemTypeId);
  if (!inventory) return;

  if (RemoveFirst(inventory->itemGuids, guid)) {
    // Saved even when the list is now empty: the record that remains is what lets
    // TryLoadAllGainedItemTypeIds report a type whose last item is gone.
    SaveService::Save(SafeSaveDataContext::ItemTypeInventory, itemTypeId, *inventory);
  } else {
    Logger::LogWarning(this, "Cannot remove item from inventory, item not found" + guid);
  }
}

std::optional<ItemSaveData> ItemService::TryLoadItemData(std::string_view guid) const {
  std::optional<ItemSaveData> data = SaveService::TryLoad<ItemSaveData>(UnsafeSaveDataContext::PlayerItems, guid);
  // Each read passes the stored level through CredibleLevel, so callers see its result; the save
  // itself is not rewritten here.
  if (data) data->level = CredibleLevel(data->level);
  return data;
}

void ItemService::SaveUniqueItem(std::string_view guid, const ItemSaveData& data) {
  SaveService::Save(UnsafeSaveDataContext::PlayerItems, guid, data);
}

const RarityItemConfig* ItemService::TryGetRarityItemConfigByGuid(std::string_view guid) const {
  const auto found = Caches().configs.find(guid);
  return found != Caches().configs.end() ? found->second : nullptr;
}

const ItemTypeConfig* ItemService::TryGetItemTypeConfigByGuid(std::string_view guid) const {
  const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
  return item ? item->ItemTypeConfig() : nullptr;
}

ItemGuids ItemService::GetAllItemGuids(SortMode sortMode) const {
  return sortMode == SortMode::Rarity ? SortItemsByRarity(Caches().order) : Caches().order;
}

ItemGuids ItemService::SortItemsByRarity(const ItemGuids& guids) const {
  // Worked out once for each item, since its level comes from the save.
  using SortKey = std::tuple<int, std::string_view, int>;
  // The views point into the configs and the caller's GUIDs, so both must stay unchanged until the
  // strings are copied into sorted.
  std::vector<std::pair<SortKey, std::string_view>> entries;
  for (const std::string& guid : guids) {
    const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
    if (!item) continue;

    const auto data = TryLoadItemData(guid);
    // Rarity and level are negated so that an ascending sort puts the highest first: for one type,
    // rarity 3 at level 5 gives (-3, id, -5), ahead of (-3, id, -2). A missing record counts as
    // level 0, and equal keys keep their given order.
    entries.emplace_back(SortKey{-item->RarityValue(), item->ItemTypeId(), data ? -data->level : 0}, guid);
  }
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.first; });

  ItemGuids sorted;
  for (const auto& [key, guid] : entries) sorted.emplace_back(guid);
  return sorted;
}

ItemGuids ItemService::TryGetGuidsByItemType(std::string_view itemTypeId) const {
  ItemGuids guids = GetAllItemGuids();
  // The lookup needs no null check, because every GUID in order also has an entry in configs.
  std::erase_if(guids,
                [&](const auto& guid) { return TryGetRarityItemConfigByGuid(guid)->ItemTypeId() != itemTypeId; });
  return guids;
}

// Counts distinct types owned now: two items of one type and one of another give 2.
int ItemService::GetInventoryItemTypeCount() const {
  std::set<std::string_view> typeIds;
  for (const auto& [guid, item] : Caches().configs) typeIds.insert(item->ItemTypeId());
  return static_cast<int>(typeIds.size());
}

std::vector<std::string> ItemService::TryLoadAllGainedItemTypeIds() const {
  std::vector<std::string> ids = ItemTypeIds();
  std::erase_if(ids, [](const std::string& id) { return !TryLoadItemTypeInventory(id); });
  return ids;
}

std::optional<std::string> ItemService::TryLoadEquippedItemGuid(std::string_view itemClassId) const {
  const auto slot = SaveService::TryLoad<EquippedItemSaveData>(SafeSaveDataContext::EquippedItem, itemClassId);
  if (!slot || slot->itemGuid.empty()) return std::nullopt;
  return slot->itemGuid;
}

// Matches by the class in the item's own config, not by the saved slot's key. An equipped GUID
// without a config is passed over.
std::optional<std::string> ItemService::TryGetEquippedItemGuidByItemClassId(std::string_view itemClassId) const {
  for (const std::string& guid : Caches().equippedItems) {
    const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid);
    if (item && item->ItemClassId() == itemClassId) return guid;
  }
  return std::nullopt;
}

// The previous GUID must be read before the save overwrites it. With A in the slot, equipping B
// drops A from the list and appends B; equipping A again removes and re-adds it, so it is not
// doubled. The class is taken as given, without checking that the item belongs to it.
void ItemService::SaveEquippedItem(const std::string& guid, std::string_view itemClassId) {
  ItemGuids& equipped = Caches().equippedItems;
  if (const auto previous = TryLoadEquippedItemGuid(itemClassId)) std::erase(equipped, *previous);
  if (!guid.empty()) equipped.push_back(guid);
  SaveService::Save(SafeSaveDataContext::EquippedItem, itemClassId, EquippedItemSaveData{.itemGuid = guid});
}

bool ItemService::IsItemEquipped(std::string_view guid) const { return Contains(Caches().equippedItems, guid); }

std::vector<const RarityItemConfig*> ItemService::GetAllEquipedRarityItemConfigs() const {
  std::vector<const RarityItemConfig*> items;
  for (const std::string& guid : Caches().equippedItems) {
    if (const RarityItemConfig* item = TryGetRarityItemConfigByGuid(guid)) items.push_back(item);
  }
  return items;
}

std::vector<const RarityItemConfig*> ItemService::GetEquippedItemRarityConfigs() const {
  for (const std::string& guid : Caches().equippedItems) {
    if (!TryGetRarityItemConfigByGuid(guid)) Logger::LogWarning(this, "Item ", guid, "cannot be found!");
  }
  return GetAllEquipedRarityItemConfigs();
}

std::vector<std::string> ItemService::TryGetAllGainedItemClassIds() const {
  std::vector<std::string> ids = GetAllItemClasses();
  std::erase_if(ids, [this](const std::string& id) { return !TryGetEquippedItemGuidByItemClassId(id); });
  return ids;
}

std::vector<std::string> ItemService::ElementIds() const {
  std::vector<std::string> ids;
  for (const ElementConfig* element : allElements) ids.push_back(element->ElementId());
  return ids;
}

namespace {

// Takes the member function as a template argument and joins its results over every loaded
// service; ids that occur in several are kept as often as they occur.
template <auto Ids>
std::vector<std::string> IdsOfItemServices() {
  std::vector<std::string> ids;
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    std::ranges::copy((items->*Ids)(), std::back_inserter(ids));
  }
  return ids;
}

}  // namespace

std::vector<std::string> ItemTypeKind::Known() {
  std::vector<std::string> ids = IdsOfItemServices<&ItemService::ItemTypeIds>();
  // A type whose class names none is told at its class, and the id that its rarities give, which it was meant to have,
  // is not missing on top of that.
  const std::vector<std::string> classes = ItemClassKind::Known();
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    for (const ItemTypeConfig* type : items->GetAllItemTypeConfigs()) {
      // Only types with an unknown class get past this, so a wrong id in the rarities of a type
      // with a valid class is not added to the known ones.
      if (std::ranges::find(classes, type->ItemClassId()) != classes.end()) continue;
      for (const RarityItemConfig* rarity : type->RarityItemConfigs()) {
        if (rarity && std::ranges::find(ids, rarity->ItemTypeId()) == ids.end()) ids.push_back(rarity->ItemTypeId());
      }
    }
  }
  return ids;
}
std::vector<std::string> ItemClassKind::Known() { return IdsOfItemServices<&ItemService::GetAllItemClasses>(); }
// Gives one list per service instead of a joined one, each tied to its asset and field name.
std::vector<IdList> ItemClassKind::ListedBy() {
  std::vector<IdList> lists;
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    lists.push_back(Names::ListOf(*items, items->AllItemClasses(), "allItemClasses", &ItemClassConfig::ItemClassId));
  }
  return lists;
}

std::vector<std::string> ElementKind::Known() { return IdsOfItemServices<&ItemService::ElementIds>(); }
std::vector<IdList> ElementKind::ListedBy() {
  std::vector<IdList> lists;
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    lists.push_back(Names::ListOf(*items, items->AllElements(), "allElements", &ElementConfig::ElementId));
  }
  return lists;
}

std::vector<std::string> RarityKind::Known() { return IdsOfItemServices<&ItemService::RarityIds>(); }
// The field name is a plain string that the compiler does not check, so renaming allRarityConfig
// means changing it here too.
std::vector<IdList> RarityKind::ListedBy() {
  std::vector<IdList> lists;
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    lists.push_back(Names::ListOf(*items, items->AllRarities(), "allRarityConfig", &RarityStyleConfig::RarityId));
  }
  return lists;
}

}  // namespace app
