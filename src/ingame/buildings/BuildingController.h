#pragma once

#include "app/units/BuildingConfigs.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitController.h"

namespace app {
class SoundService;
}

namespace ingame {

class BuildingUpgradeController;
class TowerRangeCircleController;

/// A new building pops up above its place, hangs there and drops.
struct BuildingSpawnAnimationSettings {
  float startLocalYPos = 0.5f;
  float scaleUpDuration = 0.2f;
  Ease scaleUpEase = Ease::OutQuad;
  float movementDelay = 0.5f;
  float localMoveDuration = 0.1f;
  Ease movementEase = Ease::InExpo;

  FIELDS(startLocalYPos, Within(scaleUpDuration, 0, 60), scaleUpEase, Within(movementDelay, 0, 60),
         Within(localMoveDuration, 0, 60), movementEase)
};

namespace BuildingSpawnAnimationHandler {
void PlaySpawnAnimation(Transform& transform, const BuildingSpawnAnimationSettings& settings);
}

/// Whatever is built on a spot, and the town house. It carries the spot for its own upgrade, stands in the way of
/// walkers, and leaves its chain's first spot behind when it is destroyed.
class BuildingController : public UnitController {
 public:
  void Initialize(const UnitConfig& unitConfig) override;
  void Spawn(bool isRespawn) override;
  void TakeDamage(const DamageData& damageData) override;
  void Die() override;

  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::BuildingConfig>(); }
  app::BuildingConfig& BuildingConfig() const { return static_cast<app::BuildingConfig&>(Config()); }
  const app::BuildingConfig& BaseBuildingConfig() const {
    return static_cast<const app::BuildingConfig&>(BaseConfig());
  }

  /// Takes it out of play without a death, before its next level replaces it.
  void DestroyBuildingForUpgrade();
  void PlaySpawnAnimation();

  void ListFields(FieldList& list);

 private:
  IUnitPatchHandler& MetaGamePatchHandler() final { return _buildingMetaGamePatchHandler; }
  Task<> UpdateGridRoutine();

  Ref<BuildingUpgradeController> upgradeSpot;  ///< Optional.
  bool carvePathFindingOnSpawn = true;
  BuildingSpawnAnimationSettings spawnAnimationSettings;

  BuildingMetaGamePatchHandler _buildingMetaGamePatchHandler;
  AppServiceField<SoundService> _soundService;
};

/// A tower, which rises with an animation and has a circle that can show its range.
class TowerController final : public BuildingController {
 public:
  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::TowerConfig>(); }
  void Spawn(bool isRespawn) override;

 private:
  Ref<TowerRangeCircleController> towerRangeCircleController;

  FIELDS_WITH(BuildingController, Required(towerRangeCircleController))
};

/// A barrier on a lane that monsters must break through.
class RoadBlockerController final : public BuildingController {};

}  // namespace ingame
