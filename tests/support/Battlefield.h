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

/// Strikes every living unit of the category dead, and gives how many there were.
int KillAll(std::string_view categoryId);

/// Taps the first card if the reward screen is ready for a pick.
void TakeOfferedReward(Harness& game);

}  // namespace playtest
