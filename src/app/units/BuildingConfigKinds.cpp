#include "app/units/BuildingConfigs.h"
#include "engine/render/Sprite.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TrapController.h"

namespace app {

REGISTER_TYPE(TowerConfig, TownHouseConfig, TrapConfig, WoodMillConfig, RoadBlockerConfig);
FOLDER_HOLDS("config/units/buildings", BuildingConfig);

ingame::BuildingController* BuildingConfig::BuildingTemplate() const {
  return buildingTemplate ? buildingTemplate.Get() : dynamic_cast<ingame::BuildingController*>(Template());
}

}  // namespace app
