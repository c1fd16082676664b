#pragma once

#include "ingame/units/UnitService.h"

namespace ingame {

/// The units of a faction round a point that an attacker can hit: those on the ground, in the air, or both.
RangeQuery ReachOf(const UnitController& attacker, Faction faction, Vec2 center, float radius);

/// The answer as a list of its own, which stays whole while the hits it leads to start further queries.
UnitList UnitsIn(const RangeQuery& query);

}  // namespace ingame
