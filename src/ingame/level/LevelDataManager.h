#pragma once

#include "app/level/LevelDataService.h"

namespace ingame {

/// Saves the level at the start of each wave, so that it can be resumed, and clears that save when the level ends.
class LevelDataManager final : public Component {
 public:
  /// The running level's state.
  static LevelDataContainer GenerateLevelData();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleWaveStarted();
  void HandleLevelStateChanged(const LevelStateChangedEvent& event);

  AppServiceField<LevelDataService> _levelDataService;
};

}  // namespace ingame
