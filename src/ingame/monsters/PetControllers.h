#pragma once

#include "app/units/PetConfigs.h"
#include "ingame/monsters/Locomotion.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitController.h"

namespace ingame {

/// A companion that follows the hero for the whole level. It is never pooled.
class PetController : public UnitController {
 public:
  ConfigClass TakenConfig() const override { return ConfigClass::Of<BasePetConfig>(); }
  BasePetConfig& PetConfig() const { return static_cast<BasePetConfig&>(Config()); }

  /// The two below are only for a pet that has one.
  bool HasHero() const { return static_cast<bool>(_heroController); }
  Vec2 CurrentHeroPos() const { return _heroController->Position(); }
  bool IsInHeroRange(float followRange) const { return Distance(Position(), CurrentHeroPos()) <= followRange; }

  virtual void MoveTo(Vec2 targetDestination) = 0;
  virtual void Stop() = 0;
  virtual void LookAtMovementDirection() = 0;

  /// Whether it is as near as it can get to a destination that may lie inside an obstacle.
  virtual bool IsAtEndOfWay() const { return false; }

 private:
  IUnitPatchHandler& MetaGamePatchHandler() final { return _unitMetaGamePatchHandler; }
  void OnStart() final;

  UnitMetaGamePatchHandler _unitMetaGamePatchHandler;
  Ref<UnitController> _heroController;
};

/// Keeps the speed that it had before any patch.
class WalkingPetController final : public PetController {
 public:
  void Initialize(const UnitConfig& unitConfig) override;
  void MoveTo(Vec2 targetDestination) override { Walking::MoveTo(*pathAgent, targetDestination); }
  void Stop() override { Walking::Stop(*pathAgent); }
  void LookAtMovementDirection() override { Walking::LookAhead(*this, *pathAgent); }
  bool IsAtEndOfWay() const override;

 private:
  Ref<PathAgent> pathAgent;

  FIELDS_WITH(UnitController, Required(pathAgent))
};

/// A pet that flies straight over every obstacle.
class FlyingPetController final : public PetController {
 public:
  void MoveTo(Vec2 targetDestination) override { _flight.MoveTo(*this, targetDestination); }
  void Stop() override { _flight.Stop(); }
  void LookAtMovementDirection() override { _flight.LookAhead(*this); }

 private:
  Flight _flight;
};

}  // namespace ingame
