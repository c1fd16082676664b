#include "app/upgrades/UpgradeService.h"

#include "app/ids/Names.h"
#include "app/items/ItemConfigs.h"
#include "app/items/ItemService.h"
#include "app/level/Events.h"
#include "app/units/UnitConfigService.h"
#include "app/wallet/WalletService.h"
#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(UpgradeService);
// Unlocking the currencies of what the player has reads the buildings, the items and their costs.
ASKS_AT_START(UpgradeService, UnitConfigService, ItemService, WalletService);

void UpgradeService::Initialize() {
  EventBus<GainedItemEvent>::Register({this, &UpgradeService::UnlockCurrencies});
  EventBus<LevelStateChangedEvent>::Register({this, &UpgradeService::UnlockCurrencies});
  UnlockCurrencies();
}

void UpgradeService::Dispose() {
  EventBus<GainedItemEvent>::Deregister({this, &UpgradeService::UnlockCurrencies});
  EventBus<LevelStateChangedEvent>::Deregister({this, &UpgradeService::UnlockCurrencies});
}

namespace {

/// A field of a building that names a table by its id.
struct TableAsker {
  const std::string* id = nullptr;
  const char* field = "";
};

/// How many of `ids`, but `id` itself, begin with a letter of the same case as `text`: of two spellings of one id that
/// differ only in case, the one unlike its neighbours is the slip.
long SharesCaseWith(const std::string& text, const std::string& id, const std::vector<std::string>& ids) {
  const auto isUpper = [](const std::string& word) {
    return !word.empty() && std::isupper(static_cast<unsigned char>(word.front()));
  };
  return std::ranges::count_if(
      ids, [&](const std::string& other) { return other != id && isUpper(other) == isUpper(text); });
}

/// Refuses a building's id of a table that no table has, where the id was written (a base or the bundle's defaults
/// for the buildings that take it), or the table itself where it is the id's respelling that nothing asks for and its
/// case is unlike the other tables': the building then asked for what the table was named before.
template <class Table>
void CheckAskedTables(const std::vector<Table*>& tables, const std::vector<TableAsker>& askers,
                      const std::set<std::string>& askedByCode, const char* tableField) {
  std::vector<std::string> ids;
  for (const Table* table : tables) {
    if (table) ids.push_back(table->ID());
  }
  std::set<std::string> asked = askedByCode;
  for (const TableAsker& asker : askers) asked.insert(*asker.id);
  for (const TableAsker& asker : askers) {
    const std::string& id = *asker.id;
    if (std::ranges::find(ids, id) != ids.end()) continue;
    for (const Table* table : tables) {
      if (!table || asked.contains(table->ID()) || !AreRespellings(table->ID(), id)) continue;
      if (SharesCaseWith(table->ID(), table->ID(), ids) >= SharesCaseWith(id, table->ID(), ids)) continue;
      const JsonPlace* askedAt = PlaceOfValue(asker.id);
      Assets::RefuseValue(&table->ID(), tableField,
                          fmt::format("nothing asks for the table \"{}\"; {} asks for \"{}\", which differs from it "
                                      "only in case or blanks",
                                      table->ID(), askedAt ? Documents::Describe(*askedAt) : asker.field, id));
    }
    // Among the tables of the list that gathers them, which names the files that were meant to give it.
    const std::vector<std::string> nearest = Nearest(id, ids);
    const JsonPlace* listed = PlaceOfValue(&tables);
    Assets::RefuseValue(
        asker.id, asker.field,
        fmt::format(
            "there is no table \"{}\" among {}; {} {}", id, listed ? Documents::Describe(*listed) : tableField,
            nearest.empty() ? "there are:" : "the nearest are:", fmt::join(nearest.empty() ? ids : nearest, ", ")));
  }
}

}  // namespace

void UpgradeService::Check() const {
  std::vector<TableAsker> costAskers;
  std::vector<TableAsker> patchAskers;
  for (const MetaGameBuildingUpgradeable* building : metaGameBuildingUpgradeables) {
    costAskers.push_back({&building->upgradeCostId, "upgradeCostId"});
    patchAskers.push_back({&building->upgradePatchListId, "upgradePatchListId"});
  }
  std::set<std::string> askedPatches;
  std::map<std::string, std::string> itemClassByKey;
  bool isEveryItemKeyAsked = true;
  // A class or a rarity that names none is told where it is written, and its keys are not to be looked for.
  const std::vector<std::string> itemClasses = ItemClassKind::Known();
  // An item looks its patches up by its class and rarity, "Bow_2_Rare" (its UpgradePatchListId): a table of another key
  // is never found, and the item's upgrades would add nothing.
  for (const ItemService* items : Assets::LoadAll<ItemService>("config/services/app")) {
    for (const ItemTypeConfig* type : items->GetAllItemTypeConfigs()) {
      std::set<std::string> ofType;
      for (const RarityItemConfig* rarity : type->RarityItemConfigs()) {
        if (!rarity) continue;
        if (rarity->NamesNoRarity()) {
          isEveryItemKeyAsked = false;
          continue;
        }
        ofType.insert(type->ItemClassId() + "_" + rarity->RarityId());
      }
      if (Contains(itemClasses, type->ItemClassId())) {
        for (const std::string& key : ofType) itemClassByKey.emplace(key, type->ItemClassId());
      }
      // Two rarities of one id are refused where they are given, and leave the key of a third unasked.
      if (ofType.size() != type->RarityItemConfigs().size()) isEveryItemKeyAsked = false;
      askedPatches.insert(ofType.begin(), ofType.end());
    }
  }
  // Every item costs what the table "Item" says: the code asks for it, so a list without it is told, whoever else asks.
  // A table that nothing asks for and that is one slip of it was renamed, and is told at its name, as the code's
  // spelling is meant; one that others ask for is named beside the list's fault as the nearest.
  if (!FindBy(upgradeCosts, &UpgradeCostConfig::ID, std::string_view("Item"))) {
    std::string nearest;
    for (const UpgradeCostConfig* table : upgradeCosts) {
      if (!table || !AreOneSlipApart(table->ID(), "Item")) continue;
      const JsonPlace* givenAt = PlaceOfValue(&table->ID());
      if (std::ranges::none_of(costAskers, [&](const TableAsker& asker) { return *asker.id == table->ID(); })) {
        Assets::RefuseValue(
            &table->ID(), "name",
            fmt::format("nothing asks for the table \"{}\"; the code asks for \"Item\", for the costs "
                        "of every item's upgrade, which differs from it {}",
                        table->ID(),
                        AreRespellings(table->ID(), "Item") ? "only in case or blanks" : "only by one letter"));
      }
      if (nearest.empty()) {
        nearest = fmt::format("; the nearest is \"{}\", at {}", table->ID(),
                              givenAt ? Documents::Describe(*givenAt) : Assets::OriginOf(*table));
      }
    }
    Assets::RefuseValue(&upgradeCosts, "upgradeCosts",
                        fmt::format("no table has the name \"Item\", whose costs every item's upgrade takes{}; a file "
                                    "that gave it may have been deleted or moved",
                                    nearest));
  }
  CheckAskedTables(upgradeCosts, costAskers, {"Item"}, "name");
  CheckAskedTables(upgradePatchLists, patchAskers, askedPatches, "objectName");
  // A tower's card shows the upgrades kept under its unit id, that of a building's first level, which is also what play
  // unlocks: another level's id (the wood mill's second) would stay a locked card for ever.
  std::vector<std::string> upgradeableIds;
  for (const MetaGameBuildingUpgradeable* building : metaGameBuildingUpgradeables) {
    if (building) upgradeableIds.push_back(building->UnitId());
  }
  for (std::size_t i = 0; i < metaGameTowerUpgradeUnitIds.size(); ++i) {
    const std::string& id = metaGameTowerUpgradeUnitIds[i];
    if (Contains(upgradeableIds, id)) continue;
    const std::vector<std::string> nearest = Nearest(id, upgradeableIds);
    // Upgrades whose own unit id names no unit, as one respelt by case, are told there, with the id that they meant:
    // the tower that misses them follows from that.
    if (!nearest.empty() && !Contains(UnitKind::Known(), nearest.front())) continue;
    Assets::RefuseValue(
        &id, fmt::format("metaGameTowerUpgradeUnitIds.{}", i),
        fmt::format("\"{}\" has no upgrades among metaGameBuildingUpgradeables, so the upgrade screen "
                    "would show it as a locked card for ever; a tower is named by the unitId of its "
                    "upgrades, its first level's{}",
                    id, nearest.empty() ? "" : fmt::format(": the nearest is \"{}\"", nearest.front())));
  }
  if (isEveryItemKeyAsked) {
    for (const TableAsker& asker : patchAskers) askedPatches.insert(*asker.id);
    for (const UpgradePatchListConfig* table : upgradePatchLists) {
      if (!table || askedPatches.contains(table->ID())) continue;
      const std::vector<std::string> nearest = Nearest(table->ID(), {askedPatches.begin(), askedPatches.end()});
      Assets::RefuseValue(
          &table->ID(), "objectName",
          fmt::format("no item or building looks its upgrade patches up by \"{}\"{}", table->ID(),
                      nearest.empty() ? "" : fmt::format("; the nearest asked for are: {}", fmt::join(nearest, ", "))));
    }
  }
  // The tables that the items ask for are named by no field, so one that none of the list gives is told at the list,
  // by the first class whose tables are missing: its files have likely been left out of it.
  std::map<std::string, std::vector<std::string>> missingByClass;
  for (const auto& [key, itemClass] : itemClassByKey) {
    if (!FindBy(upgradePatchLists, &UpgradePatchListConfig::ID, std::string_view(key))) {
      missingByClass[itemClass].push_back(key);
    }
  }
  if (missingByClass.empty()) return;
  const auto& [itemClass, missing] = *missingByClass.begin();
  Assets::RefuseValue(
      &upgradePatchLists, "upgradePatchLists",
      fmt::format(
          "no table has the name \"{}\"{}, by which the items of the class \"{}\" look up what their "
          "upgrades add, so upgrading one would add nothing{}; a file or pattern that gave them may have been "
          "deleted or moved",
          missing.front(),
          missing.size() == 1 ? "" : fmt::format(", nor those of {} more rarities of its class", missing.size() - 1),
          itemClass,
          missingByClass.size() == 1
              ? ""
              : fmt::format(", and {} other classes' tables are missing too", missingByClass.size() - 1)));
}

const UpgradeCostConfig* UpgradeService::TryGetUpgradeCostsConfig(std::string_view upgradeCostId) const {
  const UpgradeCostConfig* table = FindBy(upgradeCosts, &UpgradeCostConfig::ID, upgradeCostId);
  if (!table) Logger::LogWarning(this, fmt::format("There is no UpgradeCostConfig for {}", upgradeCostId));
  return table;
}

std::optional<CurrencyAmounts> UpgradeService::TryGetUpgradeCostsAtLevel(const IUpgradable& upgradable,
                                                                         int level) const {
  const UpgradeCostConfig* table = TryGetUpgradeCostsConfig(upgradable.UpgradeCostId());
  if (!table) return std::nullopt;
  return table->GetSpecificUpgradeCostsForLevel(upgradable, level);
}

std::optional<CurrencyAmounts> UpgradeService::TryGetUpgradeCostAtLevelRange(const IUpgradable& upgradable,
                                                                             int startLevel, int endLevel) const {
  const UpgradeCostConfig* table = TryGetUpgradeCostsConfig(upgradable.UpgradeCostId());
  if (!table) return std::nullopt;
  return table->GetSpecificUpgradeCostsForLevelRange(upgradable, startLevel, endLevel);
}

const UpgradePatchListConfig* UpgradeService::TryGetUpgradePatchListConfig(std::string_view id) const {
  return FindBy(upgradePatchLists, &UpgradePatchListConfig::ID, id);
}

std::vector<UnitAspectModification> UpgradeService::TryGetAllPatchesAtLevel(std::string_view patchListId, int level,
                                                                            std::string_view categoryId) const {
  const UpgradePatchListConfig* table = TryGetUpgradePatchListConfig(patchListId);
  if (!table) return {};
  return table->TryGetPatches(level, categoryId);
}

std::vector<UnitAspectModification> UpgradeService::TryGetAllPatchesAtLevel(const IUpgradable& upgradable, int level,
                                                                            std::string_view categoryId) const {
  return TryGetAllPatchesAtLevel(upgradable.UpgradePatchListId(), level, categoryId);
}

const MetaGameBuildingUpgradeable* UpgradeService::TryGetUpgradeable(std::string_view unitId) const {
  return FindBy(metaGameBuildingUpgradeables, &MetaGameBuildingUpgradeable::UnitId, unitId);
}

std::vector<std::string> UpgradeService::GetUpgradeableItemGuids() const {
  return GetUpgradeableList(_itemService->GetAllItemGuids(SortMode::Rarity));
}

std::vector<std::string> UpgradeService::GetUpgradeableEquippedItemGuids() const {
  return GetUpgradeableList(_itemService->GetAllEquippedItemGuids());
}

std::vector<std::string> UpgradeService::GetUpgradeableList(const std::vector<std::string>& itemGuids) const {
  std::vector<std::string> upgradeable;
  for (const std::string& guid : itemGuids) {
    const auto data = _itemService->TryLoadItemData(guid);
    const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(guid);
    if (!data || !item || ReachedMaxLevel(*item, data->level)) continue;
    if (CanAfford(TryGetUpgradeCostsAtLevel(*item, data->level))) upgradeable.push_back(guid);
  }
  return upgradeable;
}

std::vector<std::string> UpgradeService::GetCurrentlyUpgradeableUnlockedBuildingsIds() const {
  std::vector<std::string> ids = _unitConfigService->TryGetUnlockedBuildingId();
  std::erase_if(ids, [this](const std::string& id) { return !CanAfford(TryGetNextBuildingCosts(id)); });
  return ids;
}

std::vector<std::string> UpgradeService::GetUpgradeableUnlockedTowersIds() const {
  std::vector<std::string> towerIds;
  for (const std::string& id : _unitConfigService->TryGetUnlockedBuildingId()) {
    towerIds.insert(towerIds.end(), std::ranges::count(metaGameTowerUpgradeUnitIds, id), id);
  }
  return towerIds;
}

void UpgradeService::UnlockCurrencies() {
  for (const UnitCardCurrency* currency : GetUnlockedBuildingCurrenies()) currency->Unlock();
  for (const ItemUpgradeCurrency* currency : GetUnlockedItemCurrencies()) currency->Unlock();
}

std::vector<const UnitCardCurrency*> UpgradeService::GetUnlockedBuildingCurrenies() const {
  std::vector<const UnitCardCurrency*> currencies;
  for (const std::string& id : _unitConfigService->TryGetUnlockedBuildingId()) {
    for (const CurrencyAmountData& cost : TryGetNextBuildingCosts(id).value_or(CurrencyAmounts{})) {
      if (const auto* currency = dynamic_cast<const UnitCardCurrency*>(cost.Currency())) currencies.push_back(currency);
    }
  }
  return currencies;
}

std::vector<const ItemUpgradeCurrency*> UpgradeService::GetUnlockedItemCurrencies() const {
  std::vector<const ItemUpgradeCurrency*> currencies;
  for (const std::string& guid : _itemService->GetAllItemGuids(SortMode::Rarity)) {
    const auto data = _itemService->TryLoadItemData(guid);
    if (!data) continue;

    const auto costs = TryGetUpgradeCostsAtLevel(*_itemService->TryGetRarityItemConfigByGuid(guid), data->level);
    for (const CurrencyAmountData& cost : costs.value_or(CurrencyAmounts{})) {
      const auto* currency = dynamic_cast<const ItemUpgradeCurrency*>(cost.Currency());
      if (currency && !Contains(currencies, currency)) currencies.push_back(currency);
    }
  }
  return currencies;
}

std::optional<CurrencyAmounts> UpgradeService::TryGetNextBuildingCosts(const std::string& unitId) const {
  const MetaGameBuildingUpgradeable* building = TryGetUpgradeable(unitId);
  const auto data = _unitConfigService->TryLoadUnitData(unitId);
  if (!building || !data || ReachedMaxLevel(*building, data->level)) return std::nullopt;
  return TryGetUpgradeCostsAtLevel(*building, data->level);
}

bool UpgradeService::CanAfford(const std::optional<CurrencyAmounts>& costs) const {
  return costs && _walletService->CanAfford(SpendEventHelper::ToSpendCurrencyEventValues(*costs));
}

}  // namespace app
