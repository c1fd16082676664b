#pragma once

#include "app/level/LevelConfig.h"

namespace app {

/// Finds what would keep a level from being played to its end. `content-check` runs it on every level.
class LevelValidator {
 public:
  explicit LevelValidator(const LevelConfig& levelConfig) : _levelConfig(levelConfig) {}

  /// Logs an error for each fault.
  void Validate();
  std::vector<std::string> FindFaults();

 private:
  void CheckMap();
  /// Offers and decoration stand on the map, each in a cell of its own.
  void CheckPlacements();
  /// Reports a place that the level gives off the ground that the map's rows cover, at the field that puts it off: its
  /// x is written at `field`, and its y there too or at `yField`.
  void CheckOnMap(const std::string& field, Vec2 position, const std::string& yField = {});
  void CheckStartingState(const LevelDataContainer& start);
  void CheckWave(const Wave& wave);
  void CheckLane(const Wave& wave, const WaveLane& lane);

  template <class... Args>
  void Report(fmt::format_string<Args...> format, Args&&... args) {
    _faults.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  const LevelConfig& _levelConfig;
  std::vector<std::string> _faults;
};

}  // namespace app
