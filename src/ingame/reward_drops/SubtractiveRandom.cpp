/*
 * Fills a table of 55 numbers from a seed, then makes each draw by subtracting one entry from
 * another as two places move round it in step.
 */
#include "ingame/reward_drops/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace ingame {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();

/// Large seeds overflow here, and wrap round.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + Modulus : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  std::int32_t j = 161803398 - (seed == std::numeric_limits<int>::min() ? Modulus : std::abs(seed));
  std::int32_t k = 1;
  _table[55] = j;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps reach each place from 1 to 54 once: 21, 42, 8 and so
    // on.
    const int place = 21 * i % 55;
    _table[place] = k;
    k = Lifted(Difference(j, k));
    j = _table[place];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= 55; ++i) _table[i] = Lifted(Difference(_table[i], _table[1 + (i + 30) % 55]));
  }
}

double SubtractiveRandom::NextDouble() {
  _a = _a % 55 + 1;
  _b = _b % 55 + 1;
  const std::int32_t value = Difference(_table[_a], _table[_b]);
  // One less than Modulus keeps the fraction below 1, so Next can't reach `high`.
  _table[_a] = Lifted(value == Modulus ? value - 1 : value);
  return _table[_a] / static_cast<double>(Modulus);
}

int SubtractiveRandom::Next(int low, int high) {
  return low + static_cast<int>(NextDouble() * (static_cast<double>(high) - low));
}

}  // namespace ingame
