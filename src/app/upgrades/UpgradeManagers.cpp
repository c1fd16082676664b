/*
 * Turns upgrade requests from the event bus into saved levels. The base manager reads the saved
 * level, asks UpgradeService for the costs, spends them and then calls DoLevelUp, where the item
 * or building manager saves the new level, announces it, plays a sound and tracks it. Recycling an
 * item takes a path of its own, which spends nothing and sets the level back to 1.
 */
#include "app/upgrades/UpgradeManagers.h"

#include "app/ids/IdContainer.h"
#include "app/items/ItemService.h"
#include "app/sound/SoundService.h"
#include "app/tracking/TrackingContexts.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

namespace Event = IdContainer::Tracking::Event;
namespace Parameter = IdContainer::Tracking::Parameter;

/// Tracks the upgrades that are bought.
struct MetaGameUpgradeTracking : BaseTracking {
  // The level is the one just reached, not the one that was paid to leave.
  static void TrackItemUpgrade(const std::string& itemTypeId, int rarityValue, int level) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(Parameter::ItemType, itemTypeId);
    parameters.Add(Parameter::ItemRarity, rarityValue);
    parameters.Add(Parameter::ItemLevel, level);
    TrackingService::LogEvent<MetaGameTrackingContext>(Event::Item_upgrade, std::move(parameters));
  }

  static void TrackBuildingUpgrade(const std::string& unitId, int level) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(Parameter::UnitId, unitId);
    parameters.Add(Parameter::BuildingLevel, level);
    TrackingService::LogEvent<MetaGameTrackingContext>(Event::Meta_building_upgrade, std::move(parameters));
  }

  // Here the level is the one that the item had before it was set back.
  static void TrackItemRecycle(const std::string& itemTypeId, int level) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(Parameter::ItemType, itemTypeId);
    parameters.Add(Parameter::ItemLevel, level);
    TrackingService::LogEvent<MetaGameTrackingContext>(Event::Item_recycle, std::move(parameters));
  }
};

}  // namespace

REGISTER_TYPE(MetaGameItemUpgradeManager, MetagameUnitUpgradeManager);
// The upgrade buttons only ask; these carry a level-up out.
REQUIRE_IN_SCENE("scenes/metagame", "Upgrade Managers", MetaGameItemUpgradeManager);
REQUIRE_IN_SCENE("scenes/metagame", "Upgrade Managers", MetagameUnitUpgradeManager);

void BaseMetaGameUpgradeManager::OnEnable() {
  EventBus<MetaGameUpgradeRequestEvent>::Register({this, &BaseMetaGameUpgradeManager::OnMetagameUpgradeRequest});
}

void BaseMetaGameUpgradeManager::OnDisable() {
  // Names the same object and method as OnEnable, so that a disabled manager no longer hears
  // requests.
  EventBus<MetaGameUpgradeRequestEvent>::Deregister({this, &BaseMetaGameUpgradeManager::OnMetagameUpgradeRequest});
}

void BaseMetaGameUpgradeManager::OnMetagameUpgradeRequest(const MetaGameUpgradeRequestEvent& request) {
  const auto level = TryGetSavedLevel(request.ID);
  // No saved level means that the id is not this manager's, so it stays silent and spends nothing.
  // The null test has to come before Upgradable is dereferenced below.
  if (!level || !request.Upgradable) return;

  // The price is that of leaving the saved level: an item at level 4 pays the level 4 costs to
  // reach 5. Without a cost table the request is dropped before any spending.
  const auto costs = _upgradeService->TryGetUpgradeCostsAtLevel(*request.Upgradable, *level);
  if (!costs) return;

  // Payment comes before the level-up, so a refused payment leaves the record untouched.
  if (WalletExtensions::SpendCurrencyRequest(SpendEventHelper::ToSpendCurrencyEventValues(*costs))) {
    DoLevelUp(request.ID);
  } else {
    Logger::Log(this, "Insufficient Funds");
  }
}

void MetaGameItemUpgradeManager::OnEnable() {
  // The base registers for the upgrade requests; without this call the manager would hear
  // recycling alone.
  BaseMetaGameUpgradeManager::OnEnable();
  EventBus<ItemRecycleRequestEvent>::Register({this, &MetaGameItemUpgradeManager::OnItemRecycleRequest});
}

void MetaGameItemUpgradeManager::OnDisable() {
  BaseMetaGameUpgradeManager::OnDisable();
  EventBus<ItemRecycleRequestEvent>::Deregister({this, &MetaGameItemUpgradeManager::OnItemRecycleRequest});
}

std::optional<int> MetaGameItemUpgradeManager::TryGetSavedLevel(const std::string& guid) const {
  const auto data = _itemService->TryLoadItemData(guid);
  return data ? std::optional(data->level) : std::nullopt;
}

// Loads the record afresh, as the base passes on the id and not the level it read.
void MetaGameItemUpgradeManager::DoLevelUp(const std::string& guid) {
  auto data = _itemService->TryLoadItemData(guid);
  if (!data) return;

  ++data->level;
  // Saved before the event is raised, so that a listener that loads the item finds the new level.
  _itemService->SaveUniqueItem(guid, *data);
  EventBus<MetaGameUpgradeSuccessEvent>::Raise({UpgradeableType::Item, data->level, guid});
  _soundService->PlaySound(IdContainer::Sound::MetaItemUpgrade);
  // The type is needed for tracking alone; without one the level-up still stands.
  if (const ItemTypeConfig* type = _itemService->TryGetItemTypeConfigByGuid(guid)) {
    MetaGameUpgradeTracking::TrackItemUpgrade(type->ItemTypeId(), data->rarityValue, data->level);
  }
}

void MetaGameItemUpgradeManager::OnItemRecycleRequest(const ItemRecycleRequestEvent& request) {
  auto data = _itemService->TryLoadItemData(request.itemGuid);
  const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(request.itemGuid);
  // The cost table is tested for but not read: an item whose upgrades have no costs cannot be
  // recycled.
  if (!data || !item || !_upgradeService->TryGetUpgradeCostsConfig(item->UpgradeCostId())) return;

  // Tracked before the level is overwritten: an item recycled at level 7 logs 7, while the save
  // and the event below carry 1.
  MetaGameUpgradeTracking::TrackItemRecycle(item->ItemTypeId(), data->level);
  data->level = 1;
  _itemService->SaveUniqueItem(request.itemGuid, *data);
  EventBus<MetaGameUpgradeSuccessEvent>::Raise({UpgradeableType::ResetItem, data->level, request.itemGuid});
  // Runs last, when the reset is saved and announced; a request turned away above never gets here.
  request.OnSuccess();
}

std::optional<int> MetagameUnitUpgradeManager::TryGetSavedLevel(const std::string& unitId) const {
  const auto data = _unitConfigService->TryLoadUnitData(unitId);
  return data ? std::optional(data->level) : std::nullopt;
}

void MetagameUnitUpgradeManager::DoLevelUp(const std::string& unitId) {
  // On the way from a request the record already exists, since TryGetSavedLevel has just found it.
  UnitSaveData data = _unitConfigService->LoadOrCreateUnitData(unitId);
  ++data.level;
  _unitConfigService->SaveUnitSaveData(unitId, data);
  EventBus<MetaGameUpgradeSuccessEvent>::Raise({UpgradeableType::Building, data.level, unitId});
  _soundService->PlayUniqueSound(IdContainer::Sound::MetaBuildingUpgrade);
  MetaGameUpgradeTracking::TrackBuildingUpgrade(unitId, data.level);
}

}  // namespace app
