/*
 * Draws numbers by stepping a 64-bit state and mixing its bits; the free functions share one
 * source, so each draw shifts what later callers get.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <random>

namespace engine {

std::uint64_t RandomSource::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float RandomSource::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span of two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

RandomSource& Random::Source() {
  static RandomSource source(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
  return source;
}

void Random::Seed(std::uint64_t seed) { Source() = RandomSource(seed); }

Vec2 Random::InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0.f}, Range(0.f, 360.f));
}

std::string Random::Guid() {
  const std::uint64_t high = Source().Next();
  const std::uint64_t low = Source().Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffffffffffff);
}

}  // namespace engine
