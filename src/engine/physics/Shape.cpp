/*
 * Geometry for circles and turned boxes, mostly done by turning points into the box's own frame,
 * where its sides lie along the axes. Circles take the same path as boxes without size, so Outside
 * and Bounds need no separate case.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Up(const Shape& box) { return {-box.right.y, box.right.x}; }

// Both axes have length one, so lengths stay the same in the frame.
Vec2 InFrameOf(const Shape& box, Vec2 vector) { return {glm::dot(vector, box.right), glm::dot(vector, Up(box))}; }

/// The shortest way from the box, or from the circle's centre, to the point, in the shape's own frame.
Vec2 Outside(const Shape& shape, Vec2 point) {
  const Vec2 local = InFrameOf(shape, point - shape.center);
  // Zero for a point inside a box. A circle has no half size, so the clamp gives zero and the
  // whole vector from the centre remains.
  return local - glm::clamp(local, -shape.halfSize, shape.halfSize);
}

// Half the box's extent along the axis: half sizes 2 and 1 seen along a diagonal give about 0.71 *
// 2 + 0.71 * 1 = 2.1.
float Reach(const Shape& box, Vec2 axis) { return glm::dot(glm::abs(InFrameOf(box, axis)), box.halfSize); }

// Tests the two axes of the first box only, so Overlaps asks both ways round. The strict
// comparison lets touching boxes overlap.
bool HasSeparatingSide(const Shape& box, const Shape& other) {
  const Vec2 gap = glm::abs(InFrameOf(box, other.center - box.center)) - box.halfSize;
  return gap.x > Reach(other, box.right) || gap.y > Reach(other, Up(box));
}

std::optional<float> RaycastCircle(const Shape& circle, Vec2 origin, Vec2 direction) {
  const Vec2 toCenter = circle.center - origin;
  const float along = glm::dot(toCenter, direction);
  // Radius squared less the squared distance from the centre to the ray's line. With the centre 5
  // ahead and 3 aside and a radius of 5, it is 25 - 34 + 25 = 16, so the hit is at 5 - 4 = 1.
  const float halfChordSquared = circle.radius * circle.radius - glm::dot(toCenter, toCenter) + along * along;
  // The second test rejects a circle that lies wholly behind the origin.
  if (halfChordSquared < 0.f || along + std::sqrt(halfChordSquared) < 0.f) {
    return std::nullopt;
  }
  return std::max(along - std::sqrt(halfChordSquared), 0.f);
}

std::optional<float> RaycastBox(const Shape& box, Vec2 origin, Vec2 direction) {
  const Vec2 start = InFrameOf(box, origin - box.center);
  const Vec2 heading = InFrameOf(box, direction);
  // The ray is inside the box where its spans between both pairs of sides overlap. Starting at 0
  // gives 0 from inside and rejects a box behind, whose exit is negative.
  float entry = 0.f;
  float exit = Infinity;
  for (const int axis : {0, 1}) {
    // A ray parallel to a pair of sides never crosses them, so it must start between them; this
    // also avoids dividing by zero.
    if (heading[axis] != 0.f) {
      const float low = (-box.halfSize[axis] - start[axis]) / heading[axis];
      const float high = (box.halfSize[axis] - start[axis]) / heading[axis];
      entry = std::max(entry, std::min(low, high));
      exit = std::min(exit, std::max(low, high));
    } else if (std::abs(start[axis]) > box.halfSize[axis]) {
      return std::nullopt;
    }
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

Rect Shape::Bounds() const {
  const Vec2 reach = glm::abs(right) * halfSize.x + glm::abs(Up(*this)) * halfSize.y + radius;
  return {center - reach, center + reach};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  const Vec2 outside = Outside(*this, point);
  const float distance = glm::length(outside);
  // Past this return the distance is above zero, so the division below is sound.
  if (distance <= radius) {
    return point;
  }
  const Vec2 local = glm::clamp(InFrameOf(*this, point - center), -halfSize, halfSize) + outside * (radius / distance);
  return center + right * local.x + Up(*this) * local.y;
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsCircle() || other.IsCircle()) {
    const Vec2 gap = IsCircle() ? Outside(other, center) : Outside(*this, other.center);
    const float reach = radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
  }
  return !HasSeparatingSide(*this, other) && !HasSeparatingSide(other, *this);
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction) const {
  return IsCircle() ? RaycastCircle(*this, origin, direction) : RaycastBox(*this, origin, direction);
}

}  // namespace engine
