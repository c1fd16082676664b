#pragma once

#include "app/units/MonsterConfigs.h"
#include "ingame/monsters/Locomotion.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitController.h"

namespace app {
class SoundService;
}

namespace ingame {

class LaserAimController;
class TrajectoryLauncher;
class UnitTargetIndicatorService;
class WaveService;
class WoodService;

/// An enemy of the waves. When it dies it is counted, drops its wood and goes straight back to its pool.
class BaseMonsterController : public UnitController {
 public:
  void TakeDamage(const DamageData& damageData) override;
  void Die() override;
  void DisableStateMachine() override;

  ConfigClass TakenConfig() const override { return ConfigClass::Of<BaseMonsterConfig>(); }
  BaseMonsterConfig& MonsterConfig() const { return static_cast<BaseMonsterConfig&>(Config()); }
  void PlayTakeDamageAnimation();

  virtual void Stop() = 0;
  virtual void MoveTo(Vec2 targetDestination) = 0;
  virtual void LookAtMovementDirection() = 0;

 private:
  IUnitPatchHandler& MetaGamePatchHandler() final { return _unitMetaGamePatchHandler; }

  UnitMetaGamePatchHandler _unitMetaGamePatchHandler;
  InGameServiceField<WaveService> _waveService;
  InGameServiceField<WoodService> _woodDropService;
  AppServiceField<SoundService> _soundService;
};

/// Follows the path graph, and so walks round buildings.
class WalkingMonsterController : public BaseMonsterController {
 public:
  void Spawn(bool isRespawn) override;
  void Stop() final;
  void MoveTo(Vec2 targetDestination) final;
  void LookAtMovementDirection() final;

  void UpdateAiPathFindingSpeed();
  float DistanceLeftToTarget() const;

  void ListFields(FieldList& list);

 private:
  Ref<PathAgent> pathAgent;
};

/// A walker that marches on the town house.
class BaseAttackerWalkingMonsterController final : public WalkingMonsterController {};

/// A walker that shows its aim with a laser before it fires.
class LaserTargetingWalkingMonster final : public WalkingMonsterController {
 public:
  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::LaserTargetingWalkingMonsterConfig>(); }
  app::LaserTargetingWalkingMonsterConfig& LaserTargetingWalkingMonsterConfig() const {
    return static_cast<app::LaserTargetingWalkingMonsterConfig&>(Config());
  }

  void StartAiming(Transform& from, Transform& to);
  void LockAtPosition(Transform& from, Vec2 position);
  void StopAiming();

  /// Also puts the laser out.
  void DisableStateMachine() override;

  void ListFields(FieldList& list);

 private:
  Ref<LaserAimController> laserAimController;
};

/// A walker that leaps onto its target. It cannot be hit in the air.
class JumperWalkingMonsterController final : public WalkingMonsterController {
 public:
  void Initialize(const UnitConfig& unitConfig) override;

  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::JumperWalkingMonsterConfig>(); }
  const app::JumperWalkingMonsterConfig& JumperWalkingMonsterConfig() const {
    return static_cast<const app::JumperWalkingMonsterConfig&>(BaseConfig());
  }

  /// To where its target stands now. False when it has no target.
  bool JumpOnTargetPosition(Callback<> onComplete);

  void ListFields(FieldList& list);

 private:
  void OnDisable() override;
  void HandleLanding();

  /// What rises and grows along the jump.
  Ref<Transform> unitBodyTransform;

  std::shared_ptr<TrajectoryLauncher> _trajectoryLauncher;
  InGameServiceField<UnitTargetIndicatorService> _targetIndicatorService;
};

/// A monster that flies straight over every obstacle.
class FlyingMonsterController final : public BaseMonsterController {
 public:
  /// Towers that shoot only at the ground pass over it, as they ask its config.
  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::FlyingMonsterConfig>(); }
  void Stop() override { _flight.Stop(); }
  void MoveTo(Vec2 targetDestination) override { _flight.MoveTo(*this, targetDestination); }
  void LookAtMovementDirection() override { _flight.LookAhead(*this); }

 private:
  Flight _flight;
};

}  // namespace ingame
