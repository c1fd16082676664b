#pragma once

#include <array>
#include <cstdint>

namespace ingame {

/// Knuth's subtractive generator. A saved seed gives the same drops only as long as this stays exactly as it is.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int seed);

  /// From 0 up to 1.
  double NextDouble();

  /// From `low` up to but without `high`. It draws even when the two are equal.
  int Next(int low, int high);

 private:
  std::array<std::int32_t, 56> _table{};
  int _a = 0;
  int _b = 21;
};

}  // namespace ingame
