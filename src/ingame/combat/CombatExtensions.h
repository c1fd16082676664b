#pragma once

#include "sdk/Prelude.h"

namespace ingame {

class ITarget;
class UnitController;

/// The distance and range tests that all of combat shares.
namespace CombatExtensions {

/// From where the attacker shoots.
float AttackDistance(const UnitController& attacker, Vec2 targetPosition);

/// Whether the box's nearest point is strictly closer than the radius.
inline bool IsInAttackRangeOf(Vec2 position, float attackRadius, const Rect& hitBoxBounds) {
  return SqrLength(hitBoxBounds.ClosestPoint(position) - position) < attackRadius * attackRadius;
}

bool IsInAttackRangeOf(const ITarget& target, const UnitController& attacker);

}  // namespace CombatExtensions
}  // namespace ingame
