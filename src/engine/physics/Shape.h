#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A turned box or a circle in world space. A box has no radius and a circle no half size.
struct Shape {
  Vec2 center{0.f};
  Vec2 halfSize{0.f};
  Vec2 right{1.f, 0.f};  ///< The box's x axis, of length one.
  float radius = 0.f;

  static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
  static Shape Box(Rect box) { return {.center = box.Center(), .halfSize = box.Size() * 0.5f}; }

  bool IsCircle() const { return halfSize == Vec2(0.f); }
  Rect Bounds() const;

  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;

  /// Shapes that only touch count as overlapping.
  bool Overlaps(const Shape& other) const;

  /// How far the ray runs before it meets the shape: 0 from inside. The direction has length one.
  std::optional<float> Raycast(Vec2 origin, Vec2 direction) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace engine
