/*
 * Gathers the modifications that items, and for buildings also upgrades, bring to a unit.
 * Initialize executes their aspects, and ApplyMetaGamePatches patches the config instance with
 * them. Both gather anew through the virtual GatherMetaGameAspects, so what the building handler
 * adds reaches both.
 */
#include "ingame/units/MetaGamePatchHandlers.h"

#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/UpgradeService.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

void UnitMetaGamePatchHandler::Initialize(const ConfigInstance<UnitConfig>& unitConfig) {
  // Stored before the gathering, which reads the category through it.
  _unitConfig = &unitConfig;
  for (const UnitAspectModification& modification : GatherMetaGameAspects()) {
    modification.ExecuteAspects(BaseConfig().UnitCategoryId(), true);
  }
}

void UnitMetaGamePatchHandler::ApplyMetaGamePatches() {
  // Meant for once a life: a second call would patch the same instance again.
  for (const UnitAspectModification& modification : GatherMetaGameAspects())
    _unitConfig->Instance()->Patch(modification);
}

std::vector<UnitAspectModification> UnitMetaGamePatchHandler::GatherMetaGameAspects() {
  // Only here do a mode's forced items count: the screens always show the player's own equipment.
  const std::string& categoryId = BaseConfig().UnitCategoryId();
  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  // Forced items replace the equipped ones; they are not added to them.
  if (mode && mode->OverrideItems())
    return _itemService->GetPatchesFromOverrideItems(categoryId, mode->OverrideItemsList());
  return _itemService->TryLoadAllEquippedItemPatchesForUnitCategory(categoryId);
}

std::vector<UnitAspectModification> BuildingMetaGamePatchHandler::GatherMetaGameAspects() {
  std::vector<UnitAspectModification> patches = UnitMetaGamePatchHandler::GatherMetaGameAspects();
  const auto* building = dynamic_cast<const BuildingConfig*>(&BaseConfig());
  if (!building) return patches;

  const std::string& unitId = building->GetFirstLevelConfig().UnitId();
  const MetaGameBuildingUpgradeable* upgradeable = _upgradeService->TryGetUpgradeable(unitId);
  const auto saved = _unitConfigService->TryLoadUnitData(unitId);
  // Without saved data a building gets no upgrades, even where the mode forces a level.
  if (!upgradeable || !saved) return patches;

  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  // With 2 saved and a mode that forces 5, the patches are those of level 5.
  const int level = mode && mode->OverrideTowerLevelUp() ? mode->AllBuildingsAtLevel() : saved->level;
  CopyTo(_upgradeService->TryGetAllPatchesAtLevel(*upgradeable, level, building->UnitCategoryId()), patches, false);
  return patches;
}

}  // namespace ingame
