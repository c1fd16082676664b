#pragma once

#include "ingame/combat/ITarget.h"

namespace ingame {

struct UnitDiedEvent;

/// How a unit picks whom to attack. One asset serves every unit whose config names it.
class BaseTargetSelectionLogic : public Asset {
 public:
  /// Null when there is nobody to attack.
  virtual ITarget* TrySelectTarget(UnitController& attacker) = 0;
};

/// Runs one unit's selection logic: when asked, and while active also when its target dies.
class TargetSelectionHandler final : public Object {
 public:
  /// A unit without a logic never finds a target.
  TargetSelectionHandler(UnitController& unit, BaseTargetSelectionLogic* logic);

  void Activate();
  void Deactivate();

  /// Sets the unit's current target, or clears it.
  bool TryFindTarget();

 private:
  void HandleUnitDied(const UnitDiedEvent& event);

  Ref<UnitController> _unit;
  BaseTargetSelectionLogic* _targetSelectionLogic;
};

}  // namespace ingame
