#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.f;
inline constexpr float RadiansToDegrees = 180.f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Conversions to whole numbers. They saturate, and take "not a number" for 0.
int TruncateToInt(float value);
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }  // half to even
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Where `value` lies between `from` and `to`, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from != to ? Clamp01((value - from) / (to - from)) : 0.f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The unit vector, or zero for one shorter than 0.00001.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);

/// Angles are in degrees, anticlockwise from the x axis.
Vec2 Rotated(Vec2 v, float degrees);
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * RadiansToDegrees; }

/// Straight (not premultiplied) sRGB, each channel 0..1. Authored as "#rrggbb" or "#rrggbbaa".
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  static const Color White, Black, Clear;
  static std::optional<Color> Parse(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::Black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::Clear{0.f, 0.f, 0.f, 0.f};

/// An axis-aligned rectangle, y up. Authored as [left, bottom, right, top].
struct Rect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return glm::min(glm::max(p, min), max); }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// What is added to a rect's corners or taken from its sides, as a camera's room round a map: authored like a rect as
/// four numbers, but with no order between them, since a margin is no range.
struct Margins : Rect {};

/// A number drawn anew each time between two, as a particle's lifetime or a sound's added pitch. Authored as
/// `[min, max]`, which content must not write backwards, or as one number for both.
struct Spread {
  Spread(float value = 0.f) : min(value), max(value) {}
  Spread(float low, float high) : min(low), max(high) {}

  bool IsNone() const { return min == 0.f && max == 0.f; }
  bool operator==(const Spread&) const = default;

  float min;
  float max;
};

/// A 2D placement: where the axes and the origin of one space lie in another.
struct Affine {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 origin{0.f};

  static Affine Compose(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  /// The way back; a placement of scale 0 has none, and maps everything to zero.
  Affine Inverse() const;

  /// The smallest rectangle round a placed one.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
