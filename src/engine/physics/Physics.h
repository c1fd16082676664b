#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

/// Questions about the enabled colliders, triggers included, where their transforms have them now. An empty list of
/// layers means all.
namespace engine::Physics {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0.f};
  float distance = 0.f;
};

/// The nearest collider on the ray. One that holds the origin is hit at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                              const std::vector<std::string>& layers = {});

/// The colliders that overlap a Shape::Circle or Shape::Box, in the order in which they were enabled.
std::vector<Ref<Collider>> Overlap(const Shape& shape, const std::vector<std::string>& layers = {});

}  // namespace engine::Physics
