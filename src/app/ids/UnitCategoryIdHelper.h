/*
 * Tells whether a unit category counts as a building, leaving the town house to the caller; an
 * unlisted category does not count.
 */
#pragma once

#include <string_view>

#include "app/ids/IdContainer.h"

namespace app::UnitCategoryIdHelper {

inline bool IsBuilding(std::string_view category, bool includeTownHouse) {
  using namespace IdContainer::UnitCategory;
  if (category == TownHouse) return includeTownHouse;
  return category == Tower || category == Trap || category == RoadBlock || category == WoodMill;
}

}  // namespace app::UnitCategoryIdHelper
