/*
 * Implements the scalar, vector, colour and placement operations that have edge cases, such as
 * zero lengths, values out of range and placements without an inverse. Affine composes, inverts
 * and bounds placements, and Rotated borrows it to turn a vector.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>

namespace engine {

int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamped as a double, because the largest int has no exact float and would round up out of
  // range.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Approximately(float a, float b) {
  const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
  // The tiny floor makes 0 equal 0, where the relative tolerance is 0 and the comparison strict.
  return std::abs(b - a) < std::max(tolerance, 8.f * std::numeric_limits<float>::denorm_min());
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0.00001f ? v / length : Vec2(0.f);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  // The test for 0 prevents a division by zero when `maxDistance` is negative.
  return distance == 0.f || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

float MoveTowards(float from, float to, float maxDistance) {
  return std::abs(to - from) <= maxDistance ? to : from + std::copysign(1.f, to - from) * maxDistance;
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::Compose(Vec2(0.f), degrees, Vec2(1.f)).Vector(v); }

std::optional<Color> Color::Parse(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = hex.data() + hex.size();
  // Stopping short of the end means a character that is no hex digit.
  if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get full alpha: "#ff8000" becomes ff8000ff, with green 128 / 255.
  if (hex.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0.f) return {{scale.x, 0.f}, {0.f, scale.y}, position};
  const float cos = std::cos(degrees * DegreesToRadians);
  const float sin = std::sin(degrees * DegreesToRadians);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0.f) return {Vec2(0.f), Vec2(0.f), Vec2(0.f)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Chosen so that the placed origin maps back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Each side adds its extent along both axes: 4 by 2 turned by 90 degrees gives (0, 4) + (2, 0),
  // so 2 by 4.
  return Rect::Around(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
}

}  // namespace engine
