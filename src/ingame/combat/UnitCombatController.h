#pragma once

#include "ingame/combat/UnitCombatBehaviour.h"

namespace sdk {
class CountdownTimer;
}

namespace app {
class UnitConfig;
}

namespace ingame {

/// Knows a unit's target, keeps its cooldown, hands attacks to its combat behaviour and rolls its damage. A unit is in
/// cooldown from the start of an attack, but the cooldown runs only from the attack's end.
class UnitCombatController final : public Component {
 public:
  /// Given null when the target is lost.
  Signal<ITarget*> OnCurrentTargetChanged;

  void Initialize(UnitController& unit);
  void HandleSpawn();
  void HandleDeath();

  UnitConfig& Config() const;
  ITarget* CurrentTarget() const { return _currentTarget; }
  void SetCurrentTarget(ITarget* target);
  void RemoveCurrentTarget() { SetCurrentTarget(nullptr); }

  /// Also during the delay before a new unit's first attack.
  bool IsInCooldown() const;
  bool IsAbleToAttack() const;
  bool IsCurrentTargetInRange() const;
  bool CanAttackToCurrentTarget() const { return IsAbleToAttack() && IsCurrentTargetInRange(); }

  /// When these two cannot attack, they report completion at once.
  void AttackCurrentTarget(Callback<> onComplete = {});
  void AttackToPosition(Vec2 position, Callback<> onComplete = {});

  /// In cooldown it does nothing, and reports nothing.
  void ExecuteAttackInCurrentPosition(Callback<> onComplete = {});
  void ExecuteAttack(const AttackRequest& attack);
  void CancelAttack();

  /// Fills the cooldown without running it.
  void ResetCooldown();
  void StartCooldown();

  /// Each call draws its own critical hit.
  DamageData GenerateDamageData(float multiplier = 1.f, Color color = Color::White) const;

 private:
  void OnDisable() override;
  void BeginAttack(AttackRequest attack, Callback<> onComplete);

  Ref<ITarget> _currentTarget;
  Ref<UnitController> _unit;
  std::shared_ptr<CountdownTimer> _initAttackTimer;
  std::shared_ptr<CountdownTimer> _cooldownTimer;
};

}  // namespace ingame
