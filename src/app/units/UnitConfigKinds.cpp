#include "app/units/HeroConfig.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/PetConfigs.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"

namespace app {

REGISTER_TYPE(HeroConfig, FlyingPetConfig, WalkingPetConfig, HingedCombatUnitConfig);
REGISTER_TYPE(WalkingMonsterConfig, JumperWalkingMonsterConfig, LaserTargetingWalkingMonsterConfig,
              FlyingMonsterConfig);

// Waves, spots and heroes name units by the last part of their path, and these folders say which kind each one is.
FOLDER_HOLDS("config/units/monsters", BaseMonsterConfig);
FOLDER_HOLDS("config/units/heroes", HeroConfig);
FOLDER_HOLDS("config/units/pets", BasePetConfig);
FOLDER_HOLDS("config/units/hinged", HingedCombatUnitConfig);

}  // namespace app
