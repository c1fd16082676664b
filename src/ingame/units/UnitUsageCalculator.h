#pragma once

#include "sdk/Prelude.h"

namespace app {
class BaseMonsterConfig;
class LevelConfig;
}  // namespace app

namespace ingame {

/// Works out how many of each monster a level can need at once: the most that any single wave spawns.
class UnitUsageCalculator {
 public:
  struct Usage {
    const BaseMonsterConfig* monsterConfig = nullptr;
    int count = 0;
  };

  explicit UnitUsageCalculator(const LevelConfig& levelConfig) : _levelConfig(levelConfig) {}

  /// In the order in which the monsters first appear.
  std::vector<Usage> Calculate() const;

 private:
  const LevelConfig& _levelConfig;
};

}  // namespace ingame
