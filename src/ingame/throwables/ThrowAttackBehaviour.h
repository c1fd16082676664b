#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "app/units/UnitSettings.h"
#include "ingame/combat/UnitCombatBehaviour.h"

namespace ingame {

class ThrowableController;
class ThrowableService;
class UnitTargetIndicator;

/// Lobs one or more objects at a point, where each runs another combat behaviour. The attack is over with the last
/// throw. Neither cancelling it nor the thrower's death stops the throws that remain.
class ThrowAttackBehaviour final : public UnitCombatBehaviour {
 public:
  void Initialize() override;
  void Execute(const AttackRequest& attack) override;
  void Cancel() override {}
  void Patch(const CombatBehaviourConfigPatch&) override {}
  void Unpatch(const CombatBehaviourConfigPatch&) override {}

  const app::TrajectoryPreferences& TrajectoryPreferences() const { return trajectoryPreferences; }
  float RandomOffset() const { return randomOffset; }
  const GameObject* VisualTemplate() const { return visualTemplate; }
  bool HasTargetIndicator() const { return hasTargetIndicator; }
  UnitTargetIndicator* TargetIndicatorTemplate() const { return targetIndicatorTemplate; }
  UnitCombatBehaviour* OnLandingCombatBehaviour() const { return onLandingCombatBehaviour.Instance(); }

 private:
  /// No patch changes a throw, so all copies share the authored asset's pool and landing, which outlive any unit.
  const ThrowAttackBehaviour& Authored() const { return static_cast<const ThrowAttackBehaviour&>(Original()); }
  void ThrowOneThrowable(UnitController& attacker, Vec2 attackPosition) const;

  app::TrajectoryPreferences trajectoryPreferences;
  float randomOffset = 0.f;  ///< How far the landing scatters on each axis.
  int throwAmount = 1;
  float throwInterval = 0.f;
  Ref<GameObject> visualTemplate;
  Ref<ThrowableController> throwableControllerTemplate;
  bool hasTargetIndicator = false;
  Ref<UnitTargetIndicator> targetIndicatorTemplate;
  ConfigInstance<UnitCombatBehaviour> onLandingCombatBehaviour;
  SoundId throwSoundId;

  InGameServiceField<ThrowableService> _throwableService;

  FIELDS(trajectoryPreferences, Within(randomOffset, 0, 30), Within(throwAmount, 1, 64), Within(throwInterval, 0, 60),
         visualTemplate, throwableControllerTemplate, hasTargetIndicator, targetIndicatorTemplate,
         onLandingCombatBehaviour, throwSoundId)
};

}  // namespace ingame
