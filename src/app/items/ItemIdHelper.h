#pragma once

#include <string>
#include <string_view>

/// A rarity item id names an item type at one rarity: "Ember_Bow|2".
namespace app::ItemIdHelper {

std::string GetRarityItemId(std::string_view itemTypeId, int rarityValue);
std::string GetItemIdFromRarityItemId(std::string_view rarityItemId);

/// -1, which is no rarity, when the id has no number after its bar.
int GetRarityValueFromRarityItemId(std::string_view rarityItemId);

}  // namespace app::ItemIdHelper
