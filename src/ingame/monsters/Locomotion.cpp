/*
 * Moves units in two ways: Walking gives the point to a path agent, while Flight runs one linear
 * tween for each axis of the unit's transform. Both turn the unit towards what lies ahead, which
 * is the agent's steering target for a walker and the stored destination for a flyer.
 */
#include "ingame/monsters/Locomotion.h"

#include "engine/paths/PathAgent.h"
#include "engine/tween/Tweens.h"
#include "ingame/units/UnitController.h"

namespace ingame {
namespace {

// Nearer than this the unit keeps its facing, as the direction to a point almost beneath it swings
// at the smallest step, and at distance zero there is none.
constexpr float MinLookDistance = 0.1f;

void LookTowards(UnitController& unit, Vec2 point) {
  if (Distance(unit.Position(), point) >= MinLookDistance) unit.LookAt(point);
}

}  // namespace

void Walking::MoveTo(PathAgent& agent, Vec2 point) {
  agent.SetDestination(point);
  agent.SetStopped(false);
}

void Walking::Stop(PathAgent& agent) {
  agent.SetDestination(agent.Position());
  agent.SetStopped(true);
}

void Walking::LookAhead(UnitController& unit, const PathAgent& agent) { LookTowards(unit, agent.SteeringTarget()); }

void Flight::MoveTo(UnitController& unit, Vec2 point) {
  // The tweens of the last flight have to go first, or two would pull at the same axis.
  Stop();
  _targetMovementPosition = point;

  // Read once for the whole flight, so a change of speed shows only at the next MoveTo. At zero
  // the unit stays put, but the target is already stored and LookAhead still turns to it.
  const float speed = unit.Config().CurrentSpeed();
  if (speed <= 0.f) return;

  const auto steadily = [&](Tween tween, const char* axis) {
    return tween.SpeedBased().SetEase(Ease::Linear).SetId(unit.Name() + axis);
  };
  // From (0, 0) to (6, 2) at speed 2, Y takes one second and X three: the unit flies diagonally to
  // (2, 2) and then along X.
  _movementXTween = steadily(Tweens::MoveX(unit.GetTransform(), point.x, speed), " X Movement");
  _movementYTween = steadily(Tweens::MoveY(unit.GetTransform(), point.y, speed), " Y Movement");
}

void Flight::Stop() {
  _movementXTween.Kill();
  _movementYTween.Kill();
}

void Flight::LookAhead(UnitController& unit) const { LookTowards(unit, _targetMovementPosition); }

}  // namespace ingame
