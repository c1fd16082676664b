/*
 * Looks up the saved record of an item or a unit and returns its level, falling back to 1 so that
 * callers always get a usable number.
 */
#include "metagame/upgrades/SavedLevels.h"

#include "app/items/ItemService.h"
#include "app/services/ServiceField.h"
#include "app/units/UnitConfigService.h"

namespace metagame::SavedLevels {

int OfItem(const std::string& guid) {
  const auto record = AppServiceField<ItemService>()->TryLoadItemData(guid);
  return record ? record->level : 1;
}

int OfUnit(const std::string& unitId) {
  const auto record = AppServiceField<UnitConfigService>()->TryLoadUnitData(unitId);
  return record ? record->level : 1;
}

}  // namespace metagame::SavedLevels
