#include "ingame/units/MetaGamePatchHandlers.h"

namespace ingame {

void UnitMetaGamePatchHandler::Initialize(const ConfigInstance<UnitConfig>& unitConfig) {
  _unitConfig = &unitConfig;
  for (const UnitAspectModification& modification : GatherMetaGameAspects()) {
    modification.ExecuteAspects(BaseConfig().UnitCategoryId(), true);
  }
}

void UnitMetaGamePatchHandler::ApplyMetaGamePatches() {
  for (const UnitAspectModification& modification : GatherMetaGameAspects())
    _unitConfig->Instance()->Patch(modification);
}

std::vector<UnitAspectModification> UnitMetaGamePatchHandler::GatherMetaGameAspects() { return {}; }

std::vector<UnitAspectModification> BuildingMetaGamePatchHandler::GatherMetaGameAspects() {
  return UnitMetaGamePatchHandler::GatherMetaGameAspects();
}

}  // namespace ingame
