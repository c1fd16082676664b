#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// The component of a Vec2 that lies along an axis.
constexpr int IndexOf(Axis axis) { return static_cast<int>(axis); }

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that an alignment leaves to the left of and below what it places.
inline Vec2 FractionsOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// How large something wants to be along one axis. Spare room is shared out in proportion to `flexible`.
struct SizeWish {
  float min = 0.f;
  float preferred = 0.f;
  float flexible = 0.f;
};

/// A component whose content has a size of its own: a text, or a row of children.
class Measurable {
 public:
  /// Widths are settled before heights are asked for.
  virtual SizeWish Measure(Axis axis) = 0;

 protected:
  ~Measurable() = default;
};

}  // namespace engine
