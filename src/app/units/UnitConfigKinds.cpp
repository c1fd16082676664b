#include "app/units/HeroConfig.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/PetConfigs.h"

namespace app {

REGISTER_TYPE(FlyingPetConfig, WalkingPetConfig, HingedCombatUnitConfig);
REGISTER_TYPE(WalkingMonsterConfig, LaserTargetingWalkingMonsterConfig, FlyingMonsterConfig);

}  // namespace app
