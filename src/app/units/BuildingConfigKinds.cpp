#include "app/units/BuildingConfigs.h"
#include "engine/assets/Documents.h"
#include "engine/render/Sprite.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TrapController.h"
#include "ingame/buildings/WoodMillController.h"

namespace app {

REGISTER_TYPE(TowerConfig, TownHouseConfig, TrapConfig, WoodMillConfig, RoadBlockerConfig);
FOLDER_HOLDS("config/units/buildings", BuildingConfig);

ingame::BuildingController* BuildingConfig::BuildingTemplate() const {
  return buildingTemplate ? buildingTemplate.Get() : dynamic_cast<ingame::BuildingController*>(Template());
}

// A wood mill's upgrade is bought for the logs it drops, so each level drops more than the level it upgrades. An heir's
// "dropPointTransforms" written without "+" replaces what it extends rather than adding to it, and is the likely slip.
void WoodMillConfig::Check() const {
  BuildingConfig::Check();
  const auto* mill = dynamic_cast<const ingame::WoodMillController*>(Template());
  const BuildingConfig* below = PreviousUpgrade();
  const auto* previous = below ? dynamic_cast<const ingame::WoodMillController*>(below->Template()) : nullptr;
  if (!mill || !previous || mill->DropPoints().size() > previous->DropPoints().size()) return;
  const auto* field = &mill->DropPoints();
  const JsonPlace* place = PlaceOfValue(field);
  const std::string drops = fmt::format(
      "{} drops {} logs at a wave's start, where {}, the level it upgrades, drops {}; each level must drop "
      "more than the one before",
      UnitId(), mill->DropPoints().size(), below->UnitId(), previous->DropPoints().size());
  // The same list as the level below, which this level did not write: told at this level.
  if (!place || place == PlaceOfValue(&previous->DropPoints())) {
    throw ContentError(
        fmt::format("template.WoodMillController.dropPointTransforms: {}; it keeps the drop points of "
                    "{}: write \"dropPointTransforms+\" to add to them",
                    drops, below->Path()));
  }
  const Documents::Replaced* replaced = Documents::ReplacedList(*place);
  Assets::RefuseValue(
      field, replaced ? fmt::format("{}; written without \"+\", this list replaces the {} drop points of {}, where "
                                    "\"dropPointTransforms+\" adds to them",
                                    drops, replaced->entries,
                                    replaced->inherited ? Documents::Describe(*replaced->inherited)
                                                        : std::string("what it extends"))
                      : drops);
}

}  // namespace app
