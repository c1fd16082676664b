#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

// The two ways in which monsters and pets get about.

namespace engine {
class PathAgent;
}

namespace ingame {

class UnitController;

/// Over the path graph.
namespace Walking {

void MoveTo(PathAgent& agent, Vec2 point);
void Stop(PathAgent& agent);
void LookAhead(UnitController& unit, const PathAgent& agent);

}  // namespace Walking

/// Over everything. Each axis moves at the unit's speed, so a flight runs diagonally first and then straight.
class Flight {
 public:
  void MoveTo(UnitController& unit, Vec2 point);
  void Stop();
  void LookAhead(UnitController& unit) const;

 private:
  Tween _movementXTween;
  Tween _movementYTween;
  Vec2 _targetMovementPosition{0.f};
};

}  // namespace ingame
