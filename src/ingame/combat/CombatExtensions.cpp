/*
 * Measures an attacker's distance from its shooting position, but its range from its own position
 * to the target's hit box.
 */
#include "ingame/combat/CombatExtensions.h"

#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/view/BaseUnitView.h"

namespace ingame::CombatExtensions {

float AttackDistance(const UnitController& attacker, Vec2 targetPosition) {
  return Distance(attacker.UnitView().ShootingPosition(), targetPosition);
}

bool IsInAttackRangeOf(const ITarget& target, const UnitController& attacker) {
  const UnitHitBox* hitBox = target.UnitHitBox();
  // A target without a hit box is out of range.
  return hitBox && IsInAttackRangeOf(attacker.Position(), attacker.Config().CurrentRange(), hitBox->HitBoxBounds());
}

}  // namespace ingame::CombatExtensions
