#pragma once

#include "app/units/Aspects.h"
#include "ingame/units/debuffs/Debuff.h"
#include "sdk/timer/Timer.h"

namespace app {
class UnitConfig;
}

namespace ingame {

class ProjectileAttackBehaviour;

/// Slows a unit to a fixed speed and tints it. A unit that dies frozen may burst into shards that hit its own side.
class IceDebuffConfig final : public BaseDebuffConfig {
 public:
  std::shared_ptr<IUnitDebuff> CreateDebuffInstance(const DamageData& baseDamage, UnitController& unit) const override;
  bool ShootProjectilesOnDeath() const { return shootProjectilesOnDeath && projectileAttackBehaviour; }
  /// It sets a speed rather than taking a share of one, so it must be below every moving unit's.
  void Check() const override;

  Color constantTintColor{0.f, 0.f, 1.f, 1.f};
  float speedToSet = 0.5f;  ///< Must be below the speed of whatever it hits.
  int maxStack = 10;        ///< Stacks are only shown; they slow no further.
  float maxDuration = 10.f;
  float damageToDurationMultiplier = 0.f;  ///< Seconds that a hit adds for each point of the attacker's base damage.
  bool shootProjectilesOnDeath = false;
  ProjectileAttackBehaviour* projectileAttackBehaviour = nullptr;

  FIELDS(constantTintColor, Within(speedToSet, 0, 50), Within(maxStack, 0, 1000), Within(maxDuration, 0, 60),
         Within(damageToDurationMultiplier, 0, 60), shootProjectilesOnDeath, projectileAttackBehaviour)
};

/// The frost on one unit: it holds the slowing patch on the unit's config, and ends after a duration that each hit
/// lengthens.
class IceDebuff final : public BaseUnitDebuff<IceDebuffConfig> {
 public:
  IceDebuff(const IceDebuffConfig& config, const DamageData& baseDamage, UnitController& targetUnit);

  /// Also runs for the hit that started it, which therefore counts twice.
  void IncrementDebuffStack() override;
  void OnUnitDied() override;
  void StopDebuff() override;

 private:
  void ApplySlowDownPatchToUnit();
  void RemoveLastAppliedPatchFromUnit();
  void CompleteDebuff();

  float _duration = 0.f;
  CountdownTimer::Ptr _durationTimer;
  UnitAspectModification _appliedPatch;

  /// The copy that holds the patch. A unit that leaves play drops it, and the patch with it.
  Ref<UnitConfig> _patchedConfig;
};

}  // namespace ingame
