/*
 * Takes a building through its life: set up, spawned, damaged, then either killed or cleared away
 * for its next level. Most overrides run the UnitController step and add the building's own part:
 * a sound, the upgrade spot it carries, or an update of the path graph around its hit box. Towers
 * add a pop-up animation and a range circle when they spawn. The animation works on a child of the
 * view that the character model names, not on the building's own transform.
 */
#include "ingame/buildings/BuildingController.h"

#include "app/sound/SoundService.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/tween/Tweens.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/RangeCircles.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/effects/ParticleService.h"
#include "ingame/state_machines/UnitStateController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/units/view/CharacterModel.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(TowerController, RoadBlockerController);

void BuildingSpawnAnimationHandler::PlaySpawnAnimation(Transform& transform,
                                                       const BuildingSpawnAnimationSettings& settings) {
  // Read before the next lines overwrite them: both tweens end at these values, so the transform
  // must be at rest on entry.
  const Vec2 restingPosition = transform.LocalPosition();
  const Vec2 scale = transform.LocalScale();
  transform.SetLocalScale(0.f);
  transform.SetLocalPosition(restingPosition + Vec2(0.f, settings.startLocalYPos));

  const auto land = [&transform, scale] {
    InGameServiceField<ParticleService>()->PlayBuildingSpawnAnimationCompleteParticle(transform.Position());
    transform.SetLocalScale(scale);
  };
  Tweens::Scale(transform, scale, settings.scaleUpDuration).SetEase(settings.scaleUpEase);
  // Waits out the scaling and then the hang. With the default settings the drop begins at 0.2 +
  // 0.5 = 0.7 s and lands at 0.8 s.
  Tweens::LocalMoveY(transform, restingPosition.y, settings.localMoveDuration)
      .SetEase(settings.movementEase)
      .SetDelay(settings.movementDelay + settings.scaleUpDuration)
      .OnComplete({&transform, land});
}

void BuildingController::ListFields(FieldList& list) {
  UnitController::ListFields(list);
  list.Add("upgradeSpot, carvePathFindingOnSpawn", upgradeSpot, carvePathFindingOnSpawn);
  list.Add("spawnAnimationSettings", spawnAnimationSettings);
}

void BuildingController::Initialize(const UnitConfig& unitConfig) {
  UnitController::Initialize(unitConfig);
  if (upgradeSpot) upgradeSpot->Initialize();
}

void BuildingController::Spawn(bool isRespawn) {
  UnitController::Spawn(isRespawn);
  // The next upgrade is null at the top of a chain; the spot accepts that and hides its price.
  if (upgradeSpot) upgradeSpot->Spawn(BaseBuildingConfig().NextUpgrade(), *this);
  if (carvePathFindingOnSpawn) UpdateGridRoutine();
}

Task<> BuildingController::UpdateGridRoutine() {
  co_await Tasks::NextFixedStep();
  // The bounds are read after the wait, so the graph gets those of the next fixed step. Without an
  // active graph nothing happens.
  if (PathGraphHost* paths = PathGraphHost::Active()) paths->UpdateGraph(unitHitBox->HitBoxBounds());
}

void BuildingController::TakeDamage(const DamageData& damageData) {
  UnitController::TakeDamage(damageData);
  _soundService->PlaySound(BaseBuildingConfig().DamageSoundId());
}

void BuildingController::Die() {
  _soundService->PlaySound(BaseBuildingConfig().DestroyedSoundId());
  UnitController::Die();
  _unitService->HandleBuildingUnitDeath(*this);
}

// Bypasses Die, so neither the destroyed sound nor HandleBuildingUnitDeath runs, while the state
// and combat controllers still get their death handling.
void BuildingController::DestroyBuildingForUpgrade() {
  SetIsAlive(false);
  _unitService->DeregisterUnitAsActive(*this);
  unitStateController->HandleDeath();
  unitCombatController->HandleDeath();
  UnitView().RestoreBackToDefaultColor();
}

void BuildingController::PlaySpawnAnimation() {
  Transform* parent = UnitView().CharacterModel().SpawnAnimationParent();
  if (!parent) {
    return Logger::LogWarning(
        this, fmt::format("Spawn animation parent field is null for Building: {} can not play spawn animation",
                          BaseConfig().UnitId()));
  }
  BuildingSpawnAnimationHandler::PlaySpawnAnimation(*parent, spawnAnimationSettings);
}

void TowerController::Spawn(bool isRespawn) {
  BuildingController::Spawn(isRespawn);
  PlaySpawnAnimation();
  // The cast is to a reference, so a config that is not a TowerConfig throws.
  towerRangeCircleController->Initialize(*rangeCircle, dynamic_cast<const TowerConfig&>(Config()));
}

}  // namespace ingame
