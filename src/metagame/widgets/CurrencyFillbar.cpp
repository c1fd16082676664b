/*
 * Feeds a fill bar with two numbers: the amount in the wallet of the thing's own upgrade currency,
 * and the amount its next level costs. Init finds the upgradable through the subclass and sets
 * both. After that, while the bar is enabled, wallet events replace the first number and upgrade
 * events the second.
 */
#include "metagame/widgets/CurrencyFillbar.h"

#include "app/items/ItemService.h"
#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/Events.h"
#include "app/wallet/WalletService.h"
#include "metagame/upgrades/SavedLevels.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(ItemCurrencyFillbar, UnitCurrencyFillbar);

void CurrencyFillbar::OnEnable() {
  EventBus<CurrencyChangedEvent>::Register({this, &CurrencyFillbar::OnCurrencyChanged});
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &CurrencyFillbar::OnUpgradeSuccess});
}

void CurrencyFillbar::OnDisable() {
  EventBus<CurrencyChangedEvent>::Deregister({this, &CurrencyFillbar::OnCurrencyChanged});
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &CurrencyFillbar::OnUpgradeSuccess});
}

void CurrencyFillbar::Init(const std::string& spenderId) {
  _entityId = spenderId;
  _upgradable = TryGetUpgradeable(spenderId);
  if (!_upgradable) return;

  // Must be set before GetMaxFillForLevel, which searches the costs for this wallet, and it also
  // decides which currency events the bar follows.
  _walletId = _upgradable->UpgradeCurrencyWalletId();
  SetMaxFill(GetMaxFillForLevel(GetLevel(spenderId)));
  SetCurrentFill(_walletService->GetCurrencyAmount(_walletId));
  ShowCurrency();
}

int CurrencyFillbar::GetMaxFillForLevel(int level) const {
  const auto costs = _upgradeService->TryGetUpgradeCostsAtLevel(*_upgradable, level);
  if (!costs) return 0;
  // A level can cost several currencies, and the bar counts only the thing's own. For costs of 100
  // in another wallet and 20 in this one, the result is 20. It is 0 when the level has no costs or
  // none in this wallet.
  const auto own = std::ranges::find(*costs, _walletId, &CurrencyAmountData::WalletId);
  return own != costs->end() ? own->Amount() : 0;
}

void CurrencyFillbar::ShowCurrency() {
  const BaseCurrency* currency = _walletService->TryGetCurrencyByWalletId(_walletId);
  if (!currency) return;

  SetIcon(currency->Icon());
  // Only an UpgradeCurrency has a background here. For any other currency the cast gives null and
  // just the icon changes.
  const auto* upgradeCurrency = dynamic_cast<const UpgradeCurrency*>(currency);
  if (upgradeCurrency && imageControllerBackground) imageControllerBackground->Show(upgradeCurrency->Background());
}

void CurrencyFillbar::OnCurrencyChanged(const CurrencyChangedEvent& event) {
  // The event carries the new total, so it replaces the amount and is not added to it.
  if (event.walletID == _walletId) SetCurrentFill(event.newTotalAmount);
}

void CurrencyFillbar::OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event) {
  // The id is stored even when Init finds nothing to upgrade, so a matching id alone does not
  // prove that there is an upgradable to read costs from.
  if (event.id != _entityId || !_upgradable) return;
  SetMaxFill(GetMaxFillForLevel(event.newLevel));
  AnimateFromFormerCurrentAndMax();
}

int ItemCurrencyFillbar::GetLevel(const std::string& guid) const { return SavedLevels::OfItem(guid); }

const IUpgradable* ItemCurrencyFillbar::TryGetUpgradeable(const std::string& guid) const {
  return AppServiceField<ItemService>()->TryGetRarityItemConfigByGuid(guid);
}

int UnitCurrencyFillbar::GetLevel(const std::string& unitId) const {
  if (const auto record = AppServiceField<UnitConfigService>()->TryLoadUnitData(unitId)) return record->level;
  // Unlike the item bar, this one logs the missing record before falling back to level 1.
  Logger::LogWarning(this, "Could not find upgrade levels for id: " + unitId);
  return 1;
}

const IUpgradable* UnitCurrencyFillbar::TryGetUpgradeable(const std::string& unitId) const {
  return _upgradeService->TryGetUpgradeable(unitId);
}

}  // namespace metagame
