#pragma once

#include "sdk/timer/Timer.h"

namespace sdk {

/// The registry of running timers. One ticker, kept across scenes, advances them all each frame, the newest first.
class TimerService {
 public:
  static void RegisterTimer(Timer& timer);

  /// The timer leaves at the end of the ticker's pass, unless it is started again before then.
  static void UnregisterTimer(Timer& timer);

  /// Stops every timer that is not kept across scenes.
  static void StopSceneSpecificTimers();

  static const std::vector<std::shared_ptr<Timer>>& AllTimers();
  static bool AutoStartsTimers();

 private:
  friend class TimerTicker;

  static void TickTimers();
};

}  // namespace sdk
