#pragma once

#include <string>

namespace app {

/// Picks a tile's template and says what its id names.
enum class GainedWindowElementType {
  ItemType,
  ItemInstance,
  ItemUpgradeCurrency,
  QuestPoints,
  BaseCurrency,
  RandomCurrency,
  UnitCardCurrency,
  RandomItem,
  HeroCardCurrency,
};

/// One gained thing, as a tile shows it.
struct GainTileData {
  app::GainedWindowElementType GainedWindowElementType = app::GainedWindowElementType::BaseCurrency;
  std::string ID;
  int Amount = 0;

  bool operator==(const GainTileData&) const = default;
};

}  // namespace app
