#pragma once

#include "ingame/combat/DamageData.h"

namespace sdk {
class CountdownTimer;
}

namespace app {
class UnitConfig;
}

namespace ingame {

class DebuffStackIndicator;
class HealthBar;
class UnitDamageStateController;

/// What is left of a hit after a unit's defences, and what floats above the unit for it.
struct ReceivedDamage {
  int amount = 0;
  std::string text;
};

/// Holds a unit's health, turns hits into lost health, and keeps the views of it up to date.
class UnitHealthController final : public Component {
 public:
  Signal<> OnHealthChanged;

  void Initialize(UnitController& unit);
  void OnSpawn();

  UnitConfig& Config() const;
  int CurrentHealth() const { return _currentHealth; }
  float CurrentHealthPercent01() const;
  float CurrentHealthPercent() const { return CurrentHealthPercent01() * 100.f; }
  int CurrentHealthPercentInt() const { return RoundToInt(CurrentHealthPercent()); }

  /// 0 after a hit that came while the unit was still protected from the one before.
  int LastDamageTaken() const { return _lastDamageTaken; }

  void HandleDamage(const DamageData& damageData);

  /// Dodge, block, resistance and the cap, in that order.
  ReceivedDamage CalculateDamageToReceive(const DamageData& damageData) const;

  /// All of these keep the health between 0 and the maximum. Percents are fractions.
  void SetHealth(int value);
  void SetHealthPercent(float percent);
  void Heal(int amount);
  void HealWithPercent(float percent);
  void HealToMax();

  void OnDebuffStackChanged(std::string_view debuffTypeName, int currentStack);

 private:
  /// Finds the damage states and stack indicators that the template does not name.
  void OnAssembled() override { FindAndFillViewObjects(); }
  void FindAndFillViewObjects();
  void OnDisable() override;

  Ref<UnitDamageStateController> unitDamageStateController;
  Ref<HealthBar> healthBar;
  std::vector<Ref<DebuffStackIndicator>> debuffStackIndicators;

  int _currentHealth = 0;
  int _lastDamageTaken = 0;
  Ref<UnitController> _unit;
  std::shared_ptr<CountdownTimer> _protectionTimer;

  FIELDS(unitDamageStateController, healthBar, Distinct(debuffStackIndicators))
};

}  // namespace ingame
