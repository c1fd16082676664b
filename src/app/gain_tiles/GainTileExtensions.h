#pragma once

#include "app/gain_tiles/GainTileData.h"
#include "app/wallet/Currencies.h"

namespace app {
class IGainable;
}

/// Turns gains into the tiles that show them.
namespace app::GainTileExtensions {

/// No currency counts as a base currency.
GainedWindowElementType GetWindowType(const ICurrency* currency);

/// An id without a currency still gives a tile, so that the player sees what was granted.
GainTileData WalletCurrencyToGainedTileData(std::string walletId, int amount);
std::vector<GainTileData> ToGainedUpgradeCurrencyTileData(std::string walletId, int amount);
GainTileData ToGainTileData(const CurrencyAmountData& entry);
std::vector<GainTileData> ToGainTileData(const CurrencyAmounts& entries);

GainTileData ItemToGainedTileData(std::string_view itemTypeId, int rarity, int amount);
GainTileData RandomCurrencyToTileData(int amount);
GainTileData RandomItemToGainedTileData(int amount);

/// An item's tile always shows 1, and a random currency's names a draw of its own. Throws for a chest or a hero, which
/// have no tile.
GainTileData ToGainTileData(const IGainable& gainable);

}  // namespace app::GainTileExtensions
