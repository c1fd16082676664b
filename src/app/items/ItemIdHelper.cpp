/*
 * Joins an item type id and a rarity with a bar and splits them at the first bar, so the type id
 * must not contain one.
 */
#include "app/items/ItemIdHelper.h"

#include <fmt/format.h>

#include <charconv>

namespace app::ItemIdHelper {

std::string GetRarityItemId(std::string_view itemTypeId, int rarityValue) {
  return fmt::format("{}|{}", itemTypeId, rarityValue);
}

std::string GetItemIdFromRarityItemId(std::string_view rarityItemId) {
  // Without a bar, find gives npos and substr returns the whole id.
  return std::string(rarityItemId.substr(0, rarityItemId.find('|')));
}

int GetRarityValueFromRarityItemId(std::string_view rarityItemId) {
  int rarityValue = -1;
  if (const auto bar = rarityItemId.find('|'); bar != std::string_view::npos) {
    std::from_chars(rarityItemId.data() + bar + 1, rarityItemId.data() + rarityItemId.size(), rarityValue);
  }
  return rarityValue;
}

}  // namespace app::ItemIdHelper
