#include "app/gain_tiles/GainTileExtensions.h"

#include "app/items/ItemIdHelper.h"
#include "app/wallet/WalletExtensions.h"

namespace app::GainTileExtensions {

GainedWindowElementType GetWindowType(const ICurrency* currency) {
  if (dynamic_cast<const ItemUpgradeCurrency*>(currency)) return GainedWindowElementType::ItemUpgradeCurrency;
  if (dynamic_cast<const UnitCardCurrency*>(currency)) return GainedWindowElementType::UnitCardCurrency;
  if (dynamic_cast<const HeroCardCurrency*>(currency)) return GainedWindowElementType::HeroCardCurrency;
  return GainedWindowElementType::BaseCurrency;
}

GainTileData WalletCurrencyToGainedTileData(std::string walletId, int amount) {
  return {GetWindowType(WalletExtensions::TryGetCurrency(walletId)), std::move(walletId), amount};
}

std::vector<GainTileData> ToGainedUpgradeCurrencyTileData(std::string walletId, int amount) {
  return {WalletCurrencyToGainedTileData(std::move(walletId), amount)};
}

GainTileData ToGainTileData(const CurrencyAmountData& entry) {
  return {GetWindowType(entry.Currency()), entry.WalletId(), entry.Amount()};
}

std::vector<GainTileData> ToGainTileData(const CurrencyAmounts& entries) {
  std::vector<GainTileData> tiles;
  for (const CurrencyAmountData& entry : entries) tiles.push_back(ToGainTileData(entry));
  return tiles;
}

GainTileData ItemToGainedTileData(std::string_view itemTypeId, int rarity, int amount) {
  return {GainedWindowElementType::ItemType, ItemIdHelper::GetRarityItemId(itemTypeId, rarity), amount};
}

GainTileData RandomCurrencyToTileData(int amount) { return {GainedWindowElementType::RandomCurrency, "", amount}; }

GainTileData RandomItemToGainedTileData(int amount) { return {GainedWindowElementType::RandomItem, "", amount}; }

}  // namespace app::GainTileExtensions
