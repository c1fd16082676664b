#pragma once

#include "app/ids/Names.h"
#include "ingame/combat/ITarget.h"

namespace ingame {

struct UnitDiedEvent;

/// How a unit picks whom to attack. One asset serves every unit whose config names it.
class BaseTargetSelectionLogic : public Asset {
 public:
  /// Null when there is nobody to attack.
  virtual ITarget* TrySelectTarget(UnitController& attacker) = 0;
  /// The side that it aims at as a whole, if it does.
  virtual std::optional<app::Faction> AimedSide() const { return std::nullopt; }
  /// The categories that it aims at by name, each the field that names it.
  virtual std::vector<const app::UnitCategoryName*> NamedCategories() const { return {}; }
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
