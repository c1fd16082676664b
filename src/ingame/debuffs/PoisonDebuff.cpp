/*
 * Runs one unit's poison on timers: a looping one deals the ticks, and a one-shot one ends the
 * effect. A further stack makes each tick stronger and restarts only the one-shot timer.
 * Spreading, on a loop of its own or at death, looks for units around the target and gives them
 * the same config through their debuff controllers. Expiry and death both end in StopDebuff, which
 * halts all the timers.
 */
#include "ingame/debuffs/PoisonDebuff.h"

#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "ingame/combat/Reach.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

REGISTER_TYPE(PoisonDebuffConfig);

std::shared_ptr<IUnitDebuff> PoisonDebuffConfig::CreateDebuffInstance(const DamageData& baseDamage,
                                                                      UnitController& unit) const {
  return MakeShared<PoisonDebuff>(*this, baseDamage, unit);
}

PoisonDebuff::PoisonDebuff(const PoisonDebuffConfig& config, const DamageData& baseDamage, UnitController& targetUnit)
    : BaseUnitDebuff(config, baseDamage, &targetUnit) {
  _durationTimer =
      CountdownTimer::Create("Poison", config.totalDuration)->OnComplete({this, &PoisonDebuff::CompleteDebuff});
  // The spread timer exists only for configs that ask for it, so later uses test it for null.
  if (config.spreadConstantly) {
    _constantSpreadTimer =
        CountdownTimer::Create("Poison spread", config.constantSpreadInterval, CountdownTimer::Forever)
            ->OnLoop({this, &PoisonDebuff::ConstantSpread});
  }
  AppServiceField<SoundService>()->PlaySound(IdContainer::Sound::PoisonDebuff);
  _damageTimer = CountdownTimer::Create("Poison damage", config.damageInterval, CountdownTimer::Forever)
                     ->OnLoop({this, &PoisonDebuff::DealDamage});

  _damageTimer->Start();
  _durationTimer->Start();
  if (_constantSpreadTimer) _constantSpreadTimer->Start();
}

void PoisonDebuff::IncrementDebuffStack() {
  ++_currentStack;
  // The damage timer is left alone, so the ticks keep their rhythm however often stacks arrive.
  _durationTimer->Restart();
}

// With a base damage of 50, a damageMultiplier of 0.2 and a stackDamageMultiplier of 0.5, the tick
// is 10; at stack 3 another 15 is added, 25 in all. Both parts are rounded separately.
DamageData PoisonDebuff::CalculateDamage() const {
  const PoisonDebuffConfig& config = DebuffConfig();
  const int tick = RoundToInt(config.damageMultiplier * static_cast<float>(BaseDamage().damage));
  const int stacked =
      RoundToInt(config.stackDamageMultiplier * static_cast<float>(_currentStack) * static_cast<float>(tick));
  return {tick + stacked, BaseDamage().isCrit, BaseDamage().attackerUnit, config.damageColor};
}

void PoisonDebuff::DealDamage() {
  if (TargetUnit()->IsAlive()) return TargetUnit()->TakeDamage(CalculateDamage());

  // A dead hero stays in the level. Unregistering lets him be poisoned anew after a revive.
  OnUnitDied();
  OnComplete(DebuffConfig());
}

void PoisonDebuff::TrySpread(float range) {
  const UnitController* attacker = BaseDamage().attackerUnit;
  if (!attacker) return;

  RangeQuery neighbours = ReachOf(*attacker, TargetUnit()->Faction(), TargetUnit()->Position(), range);
  neighbours.unitToExclude = TargetUnit();
  UnitList reached = UnitsIn(neighbours);
  // Only the latest spread is remembered. A lone neighbour that stays in range is therefore
  // reached by the first spread, skipped by the second and reached again by the third.
  std::erase_if(reached, [this](const UnitController* unit) { return Contains(_lastSpreadUnits, unit); });

  // Rounding up keeps a small share from vanishing: 0.1 of 5 damage still spreads as 1.
  const int damage = CeilToInt(DebuffConfig().spreadDamageMultiplier * static_cast<float>(BaseDamage().damage));
  const DamageData spreadDamage(damage, BaseDamage().isCrit, BaseDamage().attackerUnit);
  for (UnitController* unit : reached) unit->DebuffController().AddDebuff(DebuffConfig(), spreadDamage);
  _lastSpreadUnits.assign(reached.begin(), reached.end());
}

void PoisonDebuff::OnUnitDied() {
  if (DebuffConfig().spreadOnUnitDied) TrySpread(DebuffConfig().onUnitDiedSpreadRange);
  StopDebuff();
}

void PoisonDebuff::CompleteDebuff() {
  OnComplete(DebuffConfig());
  StopDebuff();
}

void PoisonDebuff::StopDebuff() {
  _durationTimer->Stop();
  _damageTimer->Stop();
  if (_constantSpreadTimer) _constantSpreadTimer->Stop();
}

}  // namespace ingame
