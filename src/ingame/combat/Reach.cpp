/*
 * Builds range queries from what the attacker's config lets it hit, and runs them through the unit
 * service.
 */
#include "ingame/combat/Reach.h"

#include "app/units/UnitConfig.h"
#include "ingame/units/UnitController.h"

namespace ingame {

RangeQuery ReachOf(const UnitController& attacker, Faction faction, Vec2 center, float radius) {
  return {.faction = faction,
          .center = center,
          .radius = radius,
          .includeGroundUnits = attacker.BaseConfig().CanAttackGroundUnits(),
          .includeFlyingUnits = attacker.BaseConfig().CanAttackFlyingUnits()};
}

UnitList UnitsIn(const RangeQuery& query) {
  // Static, so all calls share one service field; the list below is new for each call.
  static const InGameServiceField<UnitService> unitService;
  UnitList units;
  unitService->AllUnitsInRangeOf(query, units);
  return units;
}

}  // namespace ingame
