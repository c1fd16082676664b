#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its object a shape, for as long as it is enabled.
///
/// When two colliders overlap and at least one is a trigger, the enabled components of both their objects hear of it
/// through OnTriggerEnter, OnTriggerStay and OnTriggerExit after each fixed step; neither needs a RigidBody. One that
/// is not a trigger is solid and stops rigid bodies. Its object's layer is read when it is enabled.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger; }

  /// The shape where the transform has it now, also while the collider is disabled. So are the queries below.
  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }

  /// The point itself when it lies inside.
  virtual Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }
  virtual bool Overlaps(const Shape& shape) const { return WorldShape().Overlaps(shape); }
  bool Contains(Vec2 point) const { return Overlaps(Shape::Circle(point, 0.f)); }

  /// The parts of a collider that is more than one shape; its WorldShape is then only the box around them.
  virtual const std::vector<Shape>* Pieces() const { return nullptr; }

  bool isTrigger = false;
  Vec2 offset{0.f};
  /// The layers it meets; all when empty. Two colliders meet when each accepts the other's layer.
  LayerNames meets;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  int _slot = -1;

  FIELDS(isTrigger, offset, meets)
};

/// A box that turns and scales with its object.
class BoxCollider final : public Collider {
 public:
  Shape WorldShape() const override;

  Vec2 size{1.f};

  FIELDS_WITH(Collider, Within(size, 0.01, 100))
};

/// A circle that grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
 public:
  Shape WorldShape() const override;

  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

 private:
  float radius = 0.5f;

  FIELDS_WITH(Collider, Within(radius, 0.01, 10))
};

}  // namespace engine
