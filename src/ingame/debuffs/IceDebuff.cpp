/*
 * Slows a unit to a fixed speed for a limited time, through a patch on its config, and tints it
 * meanwhile. The constructor starts the timer and the slowdown, and each further stack prolongs
 * the one and renews the other. The debuff ends when the timer completes or the unit dies, and
 * both ways lead through StopDebuff, which undoes the patch, the tint and the animation speed.
 */
#include "ingame/debuffs/IceDebuff.h"

#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "app/units/UnitConfig.h"
#include "ingame/projectiles/ProjectileAttackBehaviour.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(IceDebuffConfig);

std::shared_ptr<IUnitDebuff> IceDebuffConfig::CreateDebuffInstance(const DamageData& baseDamage,
                                                                   UnitController& unit) const {
  if (projectileAttackBehaviour) projectileAttackBehaviour->Initialize();
  return MakeShared<IceDebuff>(*this, baseDamage, unit);
}

void IceDebuffConfig::Check() const {
  const UnitConfig* slowest = nullptr;
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units")) {
    if (config->IsStatic() || !(config->BaseSpeed() > 0.f)) continue;
    if (!slowest || config->BaseSpeed() < slowest->BaseSpeed()) slowest = config;
  }
  // Equal speeds are refused too, as ApplySlowDownPatchToUnit skips a unit that is no faster than
  // `speedToSet`. If the slowest unit moves at 1.2, then 1.1 passes and 1.2 doesn't.
  if (slowest && !(speedToSet < slowest->BaseSpeed())) {
    Assets::RefuseValue(&speedToSet, "speedToSet",
                        fmt::format("{}, but it is the speed that a frozen unit is slowed to, and {} moves at only {}, "
                                    "which it would not slow; it must be below every moving unit's movement.speed",
                                    speedToSet, slowest->Path(), slowest->BaseSpeed()));
  }
}

IceDebuff::IceDebuff(const IceDebuffConfig& config, const DamageData& baseDamage, UnitController& targetUnit)
    : BaseUnitDebuff(config, baseDamage, &targetUnit) {
  targetUnit.UnitView().SetConstantTint(config.constantTintColor);

  // Taken from the attacker's base config, not from the hit, so a critical hit freezes no longer.
  // An attacker that is gone counts as 0.
  const int attackerDamage = baseDamage.attackerUnit ? baseDamage.attackerUnit->BaseConfig().BaseDamage() : 0;
  // A multiplier of 0.1 and a damage of 30 give 3 seconds, or 2 if that is the maximum.
  _duration = std::min(config.damageToDurationMultiplier * static_cast<float>(attackerDamage), config.maxDuration);
  _durationTimer = CountdownTimer::Create("Ice", _duration)->OnComplete({this, &IceDebuff::CompleteDebuff});
  _durationTimer->Start();

  AppServiceField<SoundService>()->PlaySound(IdContainer::Sound::IceDebuff);
  ApplySlowDownPatchToUnit();
}

void IceDebuff::IncrementDebuffStack() {
  _currentStack = std::max(std::min(_currentStack + 1, DebuffConfig().maxStack), 0);
  // Adds a full duration to what remains, up to the maximum: 0.5 seconds left and a duration of 2
  // make 2.5.
  _durationTimer->SetDuration(std::min(_durationTimer->Seconds() + _duration, DebuffConfig().maxDuration));
  ApplySlowDownPatchToUnit();
}

void IceDebuff::ApplySlowDownPatchToUnit() {
  UnitConfig& unitConfig = TargetUnit()->Config();
  const float speedToSet = DebuffConfig().speedToSet;
  if (unitConfig.IsStatic() || unitConfig.BaseSpeed() <= 0.f) return;
  if (unitConfig.BaseSpeed() <= speedToSet) {
    return Logger::LogError(this, unitConfig.UnitId() +
                                      " has a base speed that is less or equal to ice debuff minimum speed cap. Slow "
                                      "down effect is canceled.");
  }

  // The old patch has to go first, or the reductions would add up with every stack.
  RemoveLastAppliedPatchFromUnit();
  const auto slow = MakeShared<MovementConfigPatch>();
  // The patch adds to the speed rather than setting it: from a base of 3 down to 1 it adds -2, and
  // the animation then plays at a third of its speed.
  slow->movementSpeedValueToAdd = -(unitConfig.BaseSpeed() - speedToSet);
  _appliedPatch = UnitAspectModification({slow});
  _patchedConfig = &unitConfig;
  unitConfig.Patch(_appliedPatch);
  TargetUnit()->UnitView().SetAnimationSpeed(speedToSet / unitConfig.BaseSpeed());
}

void IceDebuff::RemoveLastAppliedPatchFromUnit() {
  // The exchange clears the pointer, so a second call does nothing and no patch is taken back
  // twice.
  if (UnitConfig* unitConfig = std::exchange(_patchedConfig, nullptr)) unitConfig->Unpatch(_appliedPatch);
}

void IceDebuff::OnUnitDied() {
  if (DebuffConfig().ShootProjectilesOnDeath()) {
    DebuffConfig().projectileAttackBehaviour->Execute({.attacker = TargetUnit(), .isFriendlyFire = true});
  }
  StopDebuff();
}

void IceDebuff::CompleteDebuff() {
  // Listeners are told while the slowdown is still in force.
  OnComplete(DebuffConfig());
  StopDebuff();
}

void IceDebuff::StopDebuff() {
  RemoveLastAppliedPatchFromUnit();
  _durationTimer->Stop();
  TargetUnit()->UnitView().RestoreBackToDefaultColor();
  TargetUnit()->UnitView().SetAnimationSpeed(1.f);
}

}  // namespace ingame
