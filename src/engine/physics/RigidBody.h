#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Moves its object in the fixed steps, and smooths the motion between them for drawing.
///
/// With a solid collider on it or on a child, the object slides along other solids and is pushed out of them. Its
/// triggers are swept along each move, so a fast shot misses nothing on its way. Setting the transform's position is a
/// jump: it is neither swept nor smoothed.
class RigidBody final : public Component {
 public:
  /// In units a second. It stays as it was set, even against a wall.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  /// Moves there during the next fixed step, in place of that step's velocity.
  void MovePosition(Vec2 position) { _target = position; }

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void PlanMove(float seconds);
  void CarryOutMove();
  void Smooth(float stepFraction);

  Vec2 _velocity{0.f};
  std::optional<Vec2> _target;
  Vec2 _move{0.f};  // Of the latest step.
  Vec2 _arrivedAt{0.f};
};

}  // namespace engine
