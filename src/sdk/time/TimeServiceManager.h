#pragma once

#include "engine/tween/Tween.h"
#include "sdk/time/Events.h"

namespace sdk {

/// Freezes the game while the application has no focus. If on its return the device's clock and the stopwatch disagree
/// about how long that was, the trusted clock is synchronised behind the busy window before the game goes on.
class TimeServiceManager final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnFocusChanged(bool hasFocus);
  void OnFocusLost(TimeSpan stopWatch);
  void OnFocusGained(TimeSpan stopWatch);
  bool TimeSyncIsRequired(TimeSpan stopWatch) const;
  Task<> PerformTimeSyncAndResume();

  void Freeze();
  void Unfreeze();
  void HandlePauseStatusChangeRequest(const PauseStateChangedEvent& event);

  /// The scale to go on with, while the game is frozen.
  std::optional<float> _timeScale;
  bool _isPerformingTimeSync = false;
  bool _hasFocusCache = true;
  TimeSpan _focusLossStopWatchDuration{0};
  DateTime _focusLossDateTime;

  /// What a loss of focus has paused: the game's tweens, and those of the windows that a running sync shows.
  std::vector<Tween> _gameTweens;
  std::vector<Tween> _syncTweens;
};

}  // namespace sdk
