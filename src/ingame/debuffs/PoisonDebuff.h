#pragma once

#include "app/units/Aspects.h"
#include "ingame/units/debuffs/Debuff.h"
#include "sdk/timer/Timer.h"

namespace ingame {

/// Damage over time that stacks without limit and may spread to the poisoned unit's neighbours.
class PoisonDebuffConfig final : public BaseDebuffConfig {
 public:
  std::shared_ptr<IUnitDebuff> CreateDebuffInstance(const DamageData& baseDamage, UnitController& unit) const override;

  float totalDuration = 0.f;  ///< Every new stack starts it again.
  float damageInterval = 0.f;
  float damageMultiplier = 0.f;       ///< The share of the first hit's damage that a tick deals.
  float stackDamageMultiplier = 0.f;  ///< The share of that which each stack adds.
  Color damageColor{0.f, 1.f, 0.f, 1.f};
  bool spreadOnUnitDied = false;
  float onUnitDiedSpreadRange = 0.f;
  bool spreadConstantly = false;
  float constantSpreadRange = 0.f;
  float constantSpreadInterval = 0.f;
  float spreadDamageMultiplier = 1.f;

  FIELDS(Within(totalDuration, 0, 60), Within(damageInterval, 0.05, totalDuration),
         Within(damageMultiplier, 0, app::MaxShare), Within(stackDamageMultiplier, 0, app::MaxShare), damageColor,
         spreadOnUnitDied, Within(onUnitDiedSpreadRange, 0, 30), spreadConstantly, Within(constantSpreadRange, 0, 30),
         Within(constantSpreadInterval, 0.05, 60), Within(spreadDamageMultiplier, 0, app::MaxShare))
};

/// The poison on one unit: it deals its ticks until the duration runs out, and spreads as its config says.
class PoisonDebuff final : public BaseUnitDebuff<PoisonDebuffConfig> {
 public:
  PoisonDebuff(const PoisonDebuffConfig& config, const DamageData& baseDamage, UnitController& targetUnit);

  void IncrementDebuffStack() override;
  void OnUnitDied() override;
  void StopDebuff() override;

  /// What one tick deals at the present stack.
  DamageData CalculateDamage() const;

 private:
  void DealDamage();
  void ConstantSpread() { TrySpread(DebuffConfig().constantSpreadRange); }

  /// Reaches the neighbours that the spread before it did not.
  void TrySpread(float range);
  void CompleteDebuff();

  CountdownTimer::Ptr _damageTimer;
  CountdownTimer::Ptr _durationTimer;
  CountdownTimer::Ptr _constantSpreadTimer;
  std::vector<Ref<UnitController>> _lastSpreadUnits;
};

}  // namespace ingame
