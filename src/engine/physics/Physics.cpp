/*
 * Both queries walk the colliders that PhysicsWorld lists for the layers and test each shape
 * exactly, keeping the nearest ray hit or all the overlaps.
 */
#include "engine/physics/Physics.h"

#include <span>

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, const std::vector<std::string>& layers) {
  if (direction == Vec2(0.f)) {
    return std::nullopt;
  }
  // Distances come out in world units only for a direction of length one: (0, 5) with a
  // maxDistance of 3 reaches 3 units, not 15.
  direction = glm::normalize(direction);
  std::optional<RayHit> nearest;
  for (Collider* collider : PhysicsWorld::Instance().CollidersOn(layers)) {
    const Shape whole = collider->WorldShape();
    // For a collider with pieces, the whole shape may span gaps that the ray can pass through.
    for (const Shape& shape : collider->Pieces() ? std::span(*collider->Pieces()) : std::span(&whole, 1)) {
      const std::optional<float> distance = shape.Raycast(origin, direction);
      // On equal distances the collider enabled first stays.
      if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
        nearest = RayHit{collider, origin + direction * *distance, *distance};
      }
    }
  }
  return nearest;
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, const std::vector<std::string>& layers) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : PhysicsWorld::Instance().CollidersOn(layers)) {
    if (collider->Overlaps(shape)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

}  // namespace engine::Physics
