#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();

  /// From 0 up to 1.
  float Value();
  float Range(float min, float max);

  /// From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);

 private:
  std::uint64_t _state;
};

/// The run's one random source. It seeds itself from the system unless Seed is called first.
namespace Random {

void Seed(std::uint64_t seed);
RandomSource& Source();

inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline int Range(int min, int max) { return Source().Range(min, max); }
Vec2 InsideUnitCircle();

/// A random GUID in its 36-character lower-case form.
std::string Guid();

}  // namespace Random
}  // namespace engine
