#pragma once

#include "app/level/Events.h"
#include "sdk/tracking/TrackingService.h"

namespace app {

/// The analytics events of a level's start and end.
struct LevelTracking : BaseTracking {
  static void TrackLevelStart();
  static void TrackLevelWon(int totalWaveCount);
  static void TrackLevelLost(LevelState levelState, std::string_view reason, int completeWaveCount);
};

}  // namespace app
