/*
 * Holds the shared behaviour by which monsters find a target and walk into range of it. Idle hands
 * over to movement or engagement, and movement steers first and tests the range afterwards, each
 * frame. Both read the current target from the unit's combat controller, and movement also listens
 * for units that spawn or are disabled while it is active.
 */
#include "ingame/state_machines/MonsterStates.h"

#include "ingame/combat/CombatExtensions.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/units/UnitHitBox.h"

namespace ingame::MonsterStates {

void IdleState::OnEnter() {
  _unit.Stop();
  PlayStateAnimation();
}

void IdleState::Decide() {
  if (!_unit.TryFindTarget()) return;

  const UnitCombatController& combat = _unit.CombatController();
  if (combat.IsCurrentTargetInRange()) {
    _unit.LookAtCurrentTarget();
    // A target in range that can't be attacked yet keeps the monster idle, but facing it.
    if (combat.IsAbleToAttack()) _machine.SetState(_machine.EngageState);
  } else if (!_unit.BaseConfig().IsStatic()) {
    _machine.SetState(_machine.MovementState);
  }
}

void MovementState::OnEnter() {
  _machine.SetIsMoving(true);
  PlayStateAnimation({}, {}, true);
  EventBus<UnitDisabledEvent>::Register({this, &MovementState::HandleUnitDisabled});
  EventBus<UnitSpawnedEvent>::Register({this, &MovementState::HandleUnitSpawned});
  if (const ITarget* target = _unit.CombatController().CurrentTarget()) StartMovingTo(*target);
}

void MovementState::UpdateState() {
  const UnitCombatController& combat = _unit.CombatController();
  const ITarget* target = combat.CurrentTarget();
  if (!target) return _machine.StartDefaultState();

  Steer(*target);
  if (CombatExtensions::IsInAttackRangeOf(*target, _unit)) {
    // In cooldown idle takes over, and it engages once an attack is possible.
    _machine.SetState(combat.IsInCooldown() ? _machine.IdleState : _machine.EngageState);
  } else {
    _unit.LookAtMovementDirection();
  }
}

void MovementState::OnExit() {
  StopStateAnimation();
  _machine.SetIsMoving(false);
  EventBus<UnitDisabledEvent>::Deregister({this, &MovementState::HandleUnitDisabled});
  EventBus<UnitSpawnedEvent>::Deregister({this, &MovementState::HandleUnitSpawned});
}

void MovementState::Steer(const ITarget& target) {
  if (HasMovedAway(target)) StartMovingTo(target);
}

Vec2 MovementState::TargetPoint(const ITarget& target) const {
  return target.UnitHitBox()->HitBoxBounds().ClosestPoint(_unit.Position());
}

bool MovementState::HasMovedAway(const ITarget& target) const {
  // Compares the target's centre with the point walked to, which may lie on its edge. With a
  // tolerance of 3 and an edge point 1 from the centre, the path stays until the centre is more
  // than 3 from that point.
  return Distance(target.GetTransform().Position(), _lastTargetPosition) > Tolerance();
}

void MovementState::StartMovingTo(const ITarget& target) {
  _lastTargetPosition = TargetPoint(target);
  _unit.MoveTo(_lastTargetPosition);
}

void MovementState::HandleUnitSpawned(const UnitSpawnedEvent& event) {
  const ITarget* target = _unit.CombatController().CurrentTarget();
  // Back in idle the search for a target runs again, so that the newcomer can be considered.
  if (target && target->CategoryId() == event.Unit->CategoryId()) _machine.StartDefaultState();
}

void MovementState::HandleUnitDisabled(const UnitDisabledEvent& event) {
  if (_unit.CombatController().CurrentTarget() == event.Unit.Get()) _machine.StartDefaultState();
}

void WalkingState::Steer(const ITarget& target) {
  _walker.UpdateAiPathFindingSpeed();

  // With 5 or less left to go, the target point is taken anew, once per approach; a target that
  // moves beyond the tolerance clears the flag, so the new path gets its own correction.
  if (!_isApproachPointSelected && _walker.DistanceLeftToTarget() <= ApproachPointSelectionDistance) {
    _isApproachPointSelected = true;
    StartMovingTo(target);
  }
  if (HasMovedAway(target)) {
    _isApproachPointSelected = false;
    StartMovingTo(target);
  }
}

}  // namespace ingame::MonsterStates
