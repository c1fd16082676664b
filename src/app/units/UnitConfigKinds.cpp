#include "app/units/HeroConfig.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/PetConfigs.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"

namespace app {

REGISTER_TYPE(HeroConfig, FlyingPetConfig, WalkingPetConfig, HingedCombatUnitConfig);
REGISTER_TYPE(WalkingMonsterConfig, JumperWalkingMonsterConfig, LaserTargetingWalkingMonsterConfig,
              FlyingMonsterConfig);

}  // namespace app
