/*
 * Colliders enter the physics world on enabling and leave it on disabling, while their shapes are
 * worked out from the transform on each call, so no cached shape can go stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER_TYPE(BoxCollider, CircleCollider);

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::OnDestroy() { PhysicsWorld::Instance().EndContactsOf(*this); }

Shape BoxCollider::WorldShape() const {
  const Affine& toWorld = GetTransform().LocalToWorld();
  const Vec2 scale{glm::length(toWorld.x), glm::length(toWorld.y)};
  // An x axis scaled to nothing has no direction to normalise, so the unit x axis stands in and a
  // division by zero is avoided.
  return {.center = toWorld.Point(offset),
          .halfSize = glm::abs(size) * scale * 0.5f,
          .right = scale.x > 0.f ? toWorld.x / scale.x : Vec2(1.f, 0.f)};
}

Shape CircleCollider::WorldShape() const {
  const Affine& toWorld = GetTransform().LocalToWorld();
  const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
  return Shape::Circle(toWorld.Point(offset), std::max(radius, 0.f) * scale);
}

}  // namespace engine
