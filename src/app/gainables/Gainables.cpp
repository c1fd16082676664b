/*
 * Grants each kind of gainable and looks up the display names of items, currencies and chests.
 * Items and objective points raise a request event and then open the gained window through
 * ShowGained, while a currency opens it only if the wallet request succeeds. A random currency
 * draws an id and leaves the rest to a plain Currency; chests just raise events.
 */
#include "app/gainables/Gainables.h"

#include "app/chests/ChestService.h"
#include "app/gain_tiles/GainTileExtensions.h"
#include "app/items/ItemService.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"

namespace app {
namespace {

void ShowGained(const IGainable& gainable) {
  // The conversion throws for a gainable that has no tile, so a chest must not come through here.
  const GainTileData tile = GainTileExtensions::ToGainTileData(gainable);
  WindowExtensions::Open(GainedWindowData(WindowID::GainedWindow, RequestType::Push, {tile}));
}

}  // namespace

REGISTER_TYPE(Item, Currency, RandomItemUpgradeCurrency, RandomBuildingUpgradeCurrency, Chest, ObjectivePoints);

std::shared_ptr<IGainable> IGainable::Create(const HashedKey& id) const {
  // The clone keeps the concrete kind and the amount; only its id is replaced, and this object
  // stays as it was.
  std::shared_ptr<IGainable> copy = Clone(*this);
  copy->_referenceId = id;
  return copy;
}

void Item::Gain() const {
  EventBus<GainItemEventRequest>::Raise({.itemAmount = {itemTypeId, rarity, Amount()}});
  ShowGained(*this);
}

LocalizedString Item::LocalizedName() const {
  const RarityItemConfig* item = AppServiceField<ItemService>()->TryGetRarityItemConfigByItemTypeId(itemTypeId, rarity);
  return item ? item->ItemTypeConfig()->Title() : LocalizedString();
}

std::string Item::GainableKeyName() const { return fmt::format("{}_{}", itemTypeId, rarity); }

void Currency::Gain() const {
  if (WalletExtensions::GainCurrencyRequest(walletId, Amount())) ShowGained(*this);
}

LocalizedString Currency::LocalizedName() const {
  const BaseCurrency* currency = WalletExtensions::TryGetCurrency(walletId);
  return currency ? currency->CurrencyName() : LocalizedString();
}

void RandomUpgradeCurrency::Gain() const {
  // Drawn once and kept, because a second draw could name another currency than the one granted.
  const std::string walletId = GetRandomWalletId();
  if (!walletId.empty()) Currency(walletId, Amount()).Gain();
}

std::string RandomItemUpgradeCurrency::GetRandomWalletId() const {
  return WalletExtensions::Wallet().GetRandomCurrency<ItemUpgradeCurrency>(true);
}

std::string RandomBuildingUpgradeCurrency::GetRandomWalletId() const {
  return WalletExtensions::Wallet().GetRandomCurrency<UnitCardCurrency>(true);
}

void Chest::Gain() const {
  // Each event opens one chest, so an amount of 3 raises three events and 0 raises none.
  for (int count = 0; count < Amount(); ++count) EventBus<GainChestRequestEvent>::Raise({HashedKey(chestId)});
}

LocalizedString Chest::LocalizedName() const {
  const IChestConfig* chest = ChestExtension::GetChestConfig(chestId);
  // The fallback serves both a chest without a config and one whose own name is empty.
  return chest && !chest->LocalizedName().IsEmpty() ? chest->LocalizedName() : ChestExtension::GetFallBack();
}

void ObjectivePoints::Gain() const {
  EventBus<GainObjectivePointsEvent>::Raise({idName, Amount()});
  ShowGained(*this);
}

}  // namespace app
