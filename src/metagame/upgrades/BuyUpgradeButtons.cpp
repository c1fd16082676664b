/*
 * Prices an upgrade button and turns a tap into a request on the event bus, without upgrading
 * anything itself. Init binds the button to an id, and a later success event for that id prices it
 * again. The unit and item variants supply only the level and the upgradable behind the id.
 */
#include "metagame/upgrades/BuyUpgradeButtons.h"

#include "app/ids/ValueContainers.h"
#include "app/items/ItemService.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "engine/ui/Controls.h"
#include "metagame/upgrades/SavedLevels.h"
#include "sdk/events/EventBus.h"

namespace metagame {

REGISTER_TYPE(BuyUnitUpgradeButtonController, BuyItemUpgradeButtonController);
// Its card or window gives it what it upgrades.
DRIVEN_THROUGH_A_FIELD(BuyUpgradeButtonController);

void BuyUpgradeButtonController::OnEnable() {
  BuyButtonController::OnEnable();
  // Heard only while enabled: an upgrade that succeeds while the button is disabled leaves its
  // price as it was until the next Init.
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &BuyUpgradeButtonController::OnMetagameUpgradeSuccess});
}

void BuyUpgradeButtonController::OnDisable() {
  BuyButtonController::OnDisable();
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &BuyUpgradeButtonController::OnMetagameUpgradeSuccess});
}

void BuyUpgradeButtonController::Init(const std::string& id) {
  _entityId = id;
  _upgradable = TryGetUpgradeAble(id);
  // The null test must come first, as TryShowAsMaxLevel dereferences _upgradable. An unknown id
  // leaves it null, which also silences OnClick and the success handler.
  if (!_upgradable || TryShowAsMaxLevel()) return;

  if (const auto costs = _upgradeService->TryGetUpgradeCostsAtLevel(*_upgradable, GetLevel(id))) {
    BuyButtonController::Init({this, &BuyUpgradeButtonController::OnClick}, CurrencyTypes::Coins, *costs);
  }
}

bool BuyUpgradeButtonController::TryShowAsMaxLevel() {
  if (!_upgradeService->ReachedMaxLevel(*_upgradable, GetLevel(_entityId))) return false;
  BuyButtonController::Init({}, CurrencyTypes::Coins, {});
  return true;
}

void BuyUpgradeButtonController::OnClick() {
  if (_upgradable) EventBus<MetaGameUpgradeRequestEvent>::Raise({_entityId, _upgradable});
}

void BuyUpgradeButtonController::OnMetagameUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event) {
  // TryShowAsMaxLevel changes the button, so it stays last, after events for other ids are turned
  // away. It reads the saved level while the price below uses event.newLevel, so the two agree
  // only if the level is saved before the event is raised.
  if (event.id != _entityId || !_upgradable || TryShowAsMaxLevel()) return;

  // Also the action: an item that is recycled from its highest level has lost it.
  const auto costs = _upgradeService->TryGetUpgradeCostsAtLevel(*_upgradable, event.newLevel);
  BuyButtonController::Init({this, &BuyUpgradeButtonController::OnClick}, CurrencyTypes::Coins,
                            costs.value_or(CurrencyAmounts()));
}

int BuyUnitUpgradeButtonController::GetLevel(const std::string& unitId) const { return SavedLevels::OfUnit(unitId); }

const IUpgradable* BuyUnitUpgradeButtonController::TryGetUpgradeAble(const std::string& unitId) const {
  return _upgradeService->TryGetUpgradeable(unitId);
}

int BuyItemUpgradeButtonController::GetLevel(const std::string& guid) const { return SavedLevels::OfItem(guid); }

// The id is an item's GUID here: it leads to the item's config, while GetLevel looks up the level
// by the GUID itself.
const IUpgradable* BuyItemUpgradeButtonController::TryGetUpgradeAble(const std::string& guid) const {
  return AppServiceField<ItemService>()->TryGetRarityItemConfigByGuid(guid);
}

}  // namespace metagame
