/*
 * Turns currencies, items and other gains into GainTileData, the kind, id and amount from which
 * GainableVisualService later builds a tile. A currency's kind comes from its concrete class
 * through GetWindowType, while items and random gains get a fixed kind. The overload for an
 * IGainable tests the concrete kind and hands currencies and items on to the other functions.
 * Nothing is granted here.
 */
#include "app/gain_tiles/GainTileExtensions.h"

#include "app/gainables/Gainables.h"
#include "app/items/ItemIdHelper.h"
#include "app/wallet/WalletExtensions.h"

namespace app::GainTileExtensions {

// The kind decides which template and mapper the tile gets, so a currency class that is not tested
// here is shown as a base currency.
GainedWindowElementType GetWindowType(const ICurrency* currency) {
  if (dynamic_cast<const ItemUpgradeCurrency*>(currency)) return GainedWindowElementType::ItemUpgradeCurrency;
  if (dynamic_cast<const UnitCardCurrency*>(currency)) return GainedWindowElementType::UnitCardCurrency;
  if (dynamic_cast<const HeroCardCurrency*>(currency)) return GainedWindowElementType::HeroCardCurrency;
  return GainedWindowElementType::BaseCurrency;
}

GainTileData WalletCurrencyToGainedTileData(std::string walletId, int amount) {
  // A braced list is evaluated from left to right, so the lookup reads walletId before it is moved
  // from.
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

GainTileData ToGainTileData(const IGainable& gainable) {
  if (const auto* currency = dynamic_cast<const Currency*>(&gainable)) {
    return WalletCurrencyToGainedTileData(currency->WalletId(), currency->Amount());
  }
  if (const auto* item = dynamic_cast<const Item*>(&gainable)) {
    return ItemToGainedTileData(item->ItemTypeId(), item->Rarity(), 1);
  }
  if (const auto* points = dynamic_cast<const ObjectivePoints*>(&gainable)) {
    return {GainedWindowElementType::QuestPoints, points->IdName(), points->Amount()};
  }
  // RandomUpgradeCurrency::Gain shows the Currency that it has drawn, which takes the first
  // branch; this one serves a random gain that is shown as such. The id is empty when there is
  // nothing to draw.
  if (const auto* random = dynamic_cast<const RandomUpgradeCurrency*>(&gainable)) {
    return {GainedWindowElementType::RandomCurrency, random->GetRandomWalletId(), random->Amount()};
  }
  throw std::out_of_range("gainable: this kind has no tile");
}

}  // namespace app::GainTileExtensions
