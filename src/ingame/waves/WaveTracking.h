#pragma once

#include "sdk/tracking/TrackingService.h"

namespace ingame {

/// The analytics events of a wave's start and end.
class WaveTracking : BaseTracking {
 public:
  static void TrackWaveStart();
  static void TrackWaveComplete();

 private:
  static inline int _heroHealthOnStart = 0;
  static inline int _townHouseHealthOnStart = 0;
};

}  // namespace ingame
