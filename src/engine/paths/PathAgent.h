#pragma once

#include <optional>

#include "engine/paths/Pathfinder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object to a destination over the active path graph, each frame after the updates, keeping some room
/// between itself and other agents. A destination that cannot be reached means the nearest point that can. Disabling
/// it makes it forget its destination.
class PathAgent final : public Component {
 public:
  Vec2 Position() const;

  /// Its own position until one is set. Setting it on every frame is cheap.
  Vec2 Destination() const { return _destination.value_or(Position()); }
  void SetDestination(Vec2 destination);

  /// A stopped agent stands still and is not pushed; others walk around it.
  bool IsStopped() const { return _isStopped; }
  void SetStopped(bool stopped) { _isStopped = stopped; }

  float MaxSpeed() const { return maxSpeed; }
  void SetMaxSpeed(float speed) { maxSpeed = speed; }

  /// The point a little way ahead that it is heading for; its own position while it has no path.
  Vec2 SteeringTarget() const { return _leg ? _leg->target : Position(); }

  /// The length of the way left. Infinite without a destination, and from setting a new one until the agent's next
  /// move.
  float RemainingDistance() const;
  bool IsPathPending() const { return _isPending; }
  Vec2 Velocity() const { return _velocity; }

  /// Moves every enabled agent. The loop calls it.
  static void MoveAll(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void MeasureCrowding();
  void Plan(Pathfinder* paths);
  void Move(const GridGraph* graph, float seconds);
  Vec2 Steer(Vec2 heading, float remaining) const;

  float maxSpeed = 1.f;
  float radius = 0.35f;    ///< The room it wants around itself; 0 to ignore the crowd.
  float turnTime = 0.12f;  ///< About how many seconds it takes to come round to a new heading.

  std::optional<Vec2> _destination;
  std::optional<Leg> _leg;
  std::optional<GridGraph::Node> _plannedIn;
  int _plannedRevision = 0;
  bool _isPending = false;
  bool _isStopped = false;
  Vec2 _velocity{0.f};
  Vec2 _crowding{0.f};  // Away from the neighbours; of length 1 for one standing on the same spot.

  FIELDS(Within(maxSpeed, 0, 50), Within(radius, 0, 10), Within(turnTime, 0, 60))
};

}  // namespace engine
