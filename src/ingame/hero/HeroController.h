#pragma once

#include "app/units/HeroConfig.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitController.h"

namespace engine {
class CircleCollider;
class RigidBody;
}  // namespace engine

namespace app {
class SoundService;
}

namespace ingame {

class CameraService;
class EquippedHeroItems;
class RuneCarryController;
class UnitInteractionController;
class UnitTargetIndicatorService;

/// Keeps the trigger that collects drops as wide as the hero's collect range.
class HeroResourceDropCollectorCollider final : public Component {
 public:
  void Initialize(const HeroConfig& heroConfig) { _heroConfig = &heroConfig; }

 private:
  void OnUpdate() override;

  Ref<CircleCollider> triggerCollider;
  Ref<const HeroConfig> _heroConfig;

  FIELDS(Required(triggerCollider))
};

/// The unit that the player steers. It lasts the whole level: once dead it lies where it fell, until it is revived.
class HeroController final : public UnitController {
 public:
  void Initialize(const UnitConfig& unitConfig) override;
  void TakeDamage(const DamageData& damageData) override;
  void Die() override;

  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::HeroConfig>(); }
  app::HeroConfig& HeroConfig() const { return static_cast<app::HeroConfig&>(Config()); }
  RigidBody& Rigidbody() const { return *heroBody; }
  ingame::UnitInteractionController& UnitInteractionController() const { return *unitInteractionController; }
  ingame::RuneCarryController* RuneCarryController() const { return runeCarryController; }
  ingame::EquippedHeroItems* EquippedHeroItems() const { return equippedHeroItems; }

  /// At full speed in the input's direction; a zero input stops it.
  void Move(Vec2 input);

  /// Starts the best interaction within reach, and gives the animation that goes with it.
  bool TryInteract(std::string& animParam, Callback<> onInteractionFinished);

  void LookAtCamera() { LookAt(Position() + Vec2(0.f, -1.f)); }
  void AutoHeal();
  void SetThisCameraFollowTarget();

  void ListFields(FieldList& list);

 private:
  IUnitPatchHandler& MetaGamePatchHandler() override { return _unitMetaGamePatchHandler; }
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { SetThisCameraFollowTarget(); }
  void OnDisable() override;

  void HandleCollision(UnitController& collidedUnit);
  void HandleTargetChange(ITarget* target);
  void HandleWaveEnd();
  void HandleWaveCountDownStart();

  Ref<RigidBody> heroBody;
  Ref<ingame::UnitInteractionController> unitInteractionController;
  Ref<ingame::RuneCarryController> runeCarryController;
  Ref<HeroResourceDropCollectorCollider> resourceDropCollectorCollider;
  Ref<ingame::EquippedHeroItems> equippedHeroItems;

  UnitMetaGamePatchHandler _unitMetaGamePatchHandler;
  InGameServiceField<UnitTargetIndicatorService> _targetIndicatorService;
  AppServiceField<SoundService> _soundService;
  InGameServiceField<CameraService> _cameraService;
};

}  // namespace ingame
