#pragma once

#include "ingame/units/UnitController.h"
#include "support/Harness.h"

namespace ingame {
class BuildingSpotController;
}

namespace playtest {

/// The unit config of that id. Fails for an unknown one.
const app::UnitConfig& UnitConfigOf(std::string_view unitId);

/// Puts a monster into the running level, outside its waves.
ingame::UnitController& SpawnMonster(const app::UnitConfig& config, Vec2 position);

/// The first building spot that offers this unit. Fails when there is none.
ingame::BuildingSpotController& SpotOf(std::string_view unitId);

}  // namespace playtest
