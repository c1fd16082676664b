/*
 * Asks the selection logic for a target and stores the answer in the unit's combat controller,
 * which holds the only copy. While active, it listens for deaths to choose again.
 */
#include "ingame/combat/TargetSelection.h"

#include "ingame/combat/UnitCombatController.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"

namespace ingame {

TargetSelectionHandler::TargetSelectionHandler(UnitController& unit, BaseTargetSelectionLogic* logic)
    : _unit(&unit), _targetSelectionLogic(logic) {}

void TargetSelectionHandler::Activate() {
  EventBus<UnitDiedEvent>::Register({this, &TargetSelectionHandler::HandleUnitDied});
}

void TargetSelectionHandler::Deactivate() {
  EventBus<UnitDiedEvent>::Deregister({this, &TargetSelectionHandler::HandleUnitDied});
}

bool TargetSelectionHandler::TryFindTarget() {
  ITarget* target = _targetSelectionLogic ? _targetSelectionLogic->TrySelectTarget(*_unit) : nullptr;
  // Set even when null, so a failed search drops the old target.
  _unit->CombatController().SetCurrentTarget(target);
  return target != nullptr;
}

void TargetSelectionHandler::HandleUnitDied(const UnitDiedEvent& event) {
  // Deaths of other units don't disturb the present choice.
  if (_unit->CombatController().CurrentTarget() == event.Unit.Get()) TryFindTarget();
}

}  // namespace ingame
