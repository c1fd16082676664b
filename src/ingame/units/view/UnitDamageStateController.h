#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace ingame {

/// What shows on a unit while its health lies within a span of percents: smoke, fire, broken parts.
struct DamageState {
  void Execute() const;
  void Kill() const;

  int maxHealthPercent = 0;
  int minHealthPercent = 0;
  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Ref<GameObject>> objectsToEnable;
  std::vector<Ref<GameObject>> objectsToDisable;

  FIELDS(Within(maxHealthPercent, minHealthPercent, 100), Within(minHealthPercent, 0, 100), Distinct(particleSystems),
         Distinct(objectsToEnable), Distinct(objectsToDisable))
};

/// Shows the first damage state that covers the unit's health.
class UnitDamageStateController final : public Component {
 public:
  /// From 0 to 100.
  void ChangeHealthState(float currentHealthPercent);
  bool IsStateSame(const DamageState& state) const { return _currentState == &state; }

 private:
  std::vector<DamageState> damageStateList;
  const DamageState* _currentState = nullptr;

  FIELDS(damageStateList)
};

}  // namespace ingame
