/*
 * Tallies the monsters of each wave over all its lanes, then keeps the highest tally per config:
 * waves with 3 and 5 of one monster give 5, not 8.
 */
#include "ingame/units/UnitUsageCalculator.h"

#include "app/level/LevelConfig.h"

namespace ingame {
namespace {

using Usages = std::vector<UnitUsageCalculator::Usage>;

// Adds a zero entry for a new config. The reference lasts only until the next entry is added.
int& CountOf(Usages& usages, const BaseMonsterConfig* config) {
  const auto found = std::ranges::find(usages, config, &UnitUsageCalculator::Usage::monsterConfig);
  return found != usages.end() ? found->count : usages.emplace_back(config, 0).count;
}

Usages CheckWave(const Wave& wave) {
  Usages usages;
  for (const auto& lane : wave.lanes) {
    for (const BaseMonsterConfig* monster : lane.Monsters()) ++CountOf(usages, monster);
  }
  return usages;
}

}  // namespace

Usages UnitUsageCalculator::Calculate() const {
  Usages peaks;
  for (const auto& wave : _levelConfig.waves) {
    for (const auto& [config, count] : CheckWave(wave)) {
      int& peak = CountOf(peaks, config);
      peak = std::max(peak, count);
    }
  }
  return peaks;
}

}  // namespace ingame
