/*
 * Gates a unit's attacks by two timers, one for the delay after spawning and one for the cooldown
 * between attacks. An attack fills the cooldown, goes to the config's combat behaviour, and sets
 * the cooldown running when the behaviour reports its end. Initialize must come before the other
 * calls, since it creates the timers and sets the unit.
 */
#include "ingame/combat/UnitCombatController.h"

#include "ingame/combat/CombatExtensions.h"
#include "ingame/units/UnitController.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/logger/Logger.h"
#include "sdk/timer/Timer.h"

namespace ingame {

REGISTER_TYPE(UnitCombatController);

void UnitCombatController::Initialize(UnitController& unit) {
  _unit = &unit;
  _cooldownTimer = CountdownTimer::Create(unit.BaseConfig().UnitId(), 0.f);
  _initAttackTimer = CountdownTimer::Create("First Attack", unit.BaseConfig().FirstAttackCooldown());
  _initAttackTimer->Stop();
}

void UnitCombatController::HandleSpawn() { _initAttackTimer->Restart(); }

void UnitCombatController::HandleDeath() { _initAttackTimer->Stop(); }

void UnitCombatController::OnDisable() {
  // There are no timers until Initialize has run.
  if (!_cooldownTimer) return;

  // An attack that never ended has left it full but stopped, which would hold the unit's next life in cooldown for
  // good.
  _cooldownTimer->Stop();
  _cooldownTimer->SetSeconds(0.f);
}

UnitConfig& UnitCombatController::Config() const { return _unit->Config(); }

void UnitCombatController::SetCurrentTarget(ITarget* target) {
  // Choosing the same target again raises no signal.
  if (target == _currentTarget.Get()) return;

  // Stored before the signal, so that listeners who ask for CurrentTarget get the new one.
  _currentTarget = target;
  OnCurrentTargetChanged(target);
}

bool UnitCombatController::IsInCooldown() const {
  return _cooldownTimer->Seconds() > 0.f || _initAttackTimer->Seconds() > 0.f;
}

bool UnitCombatController::IsAbleToAttack() const {
  return !_unit->BaseConfig().IsPacifist() && !IsInCooldown() && _unit->IsAlive();
}

bool UnitCombatController::IsCurrentTargetInRange() const {
  return _currentTarget && _currentTarget->IsAlive() && CombatExtensions::IsInAttackRangeOf(*_currentTarget, *_unit);
}

void UnitCombatController::AttackCurrentTarget(Callback<> onComplete) {
  if (IsInCooldown() || !_currentTarget) return onComplete();
  // A cancelled attack also starts the cooldown, which would otherwise stay full and block the
  // next attack.
  BeginAttack({.attacker = _unit, .target = _currentTarget, .onCancel = {this, &UnitCombatController::StartCooldown}},
              onComplete);
}

void UnitCombatController::AttackToPosition(Vec2 position, Callback<> onComplete) {
  if (IsInCooldown()) return onComplete();
  BeginAttack({.attacker = _unit, .attackPosition = position, .onCancel = {this, &UnitCombatController::StartCooldown}},
              onComplete);
}

void UnitCombatController::ExecuteAttackInCurrentPosition(Callback<> onComplete) {
  if (!IsInCooldown()) BeginAttack({.attacker = _unit, .attackPosition = _unit->Position()}, onComplete);
}

void UnitCombatController::BeginAttack(AttackRequest attack, Callback<> onComplete) {
  // Must come before the attack is executed: a melee blow completes within that call, and its
  // completion has to find the new duration to run.
  ResetCooldown();
  attack.onComplete = {this, [this, onComplete] {
                         // The cooldown is already running when the caller hears of the end.
                         StartCooldown();
                         onComplete();
                       }};
  ExecuteAttack(attack);
}

void UnitCombatController::ExecuteAttack(const AttackRequest& attack) {
  if (const auto behaviour = Config().UnitCombatBehaviour()) return behaviour->Execute(attack);

  Logger::LogError(this, fmt::format("{} has no combat behaviour to attack with.", Config().UnitId()));
  // Completing here lets the cooldown run out, so the unit isn't stuck in it.
  attack.onComplete();
}

void UnitCombatController::CancelAttack() {
  if (const auto behaviour = Config().UnitCombatBehaviour()) behaviour->Cancel();
}

void UnitCombatController::ResetCooldown() { _cooldownTimer->SetDuration(Config().CurrentCooldown()); }

void UnitCombatController::StartCooldown() { _cooldownTimer->Restart(); }

DamageData UnitCombatController::GenerateDamageData(float multiplier, Color color) const {
  const UnitConfig& config = Config();
  const auto base = static_cast<float>(config.CurrentDamage());
  const bool isCrit = GetBoolByChance(config.CurrentCriticalChance());
  // The critical percent is a fraction of the base, and rounding comes last: a base of 20 with 0.5
  // gives 30 on a critical hit, and a multiplier of 1.5 makes it 45.
  const float bonus = isCrit ? config.CurrentCriticalDamagePercent() * base : 0.f;
  return {RoundToInt((base + bonus) * multiplier), isCrit, _unit, color};
}

}  // namespace ingame
