/*
 * Stops time and tweens when focus is lost, and on its return either lets the game go on or first
 * takes a new base time. Freeze and Unfreeze bracket the whole span, with `_timeScale` holding a
 * value just while frozen. Focus can be lost again during the sync, so the sync and the focus
 * handlers share two flags to settle which of them unfreezes.
 */
#include "sdk/time/TimeServiceManager.h"

#include "engine/tween/Tweens.h"
#include "sdk/logger/Logger.h"
#include "sdk/time/TimeService.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {
namespace {

constexpr double ToleratedDriftSeconds = 1.0;

void PauseAllActiveTweens(std::vector<Tween>& paused) {
  for (const Tween& tween : Tweens::Playing()) {
    tween.Pause();
    paused.push_back(tween);
  }
}

void ResumePlayingTweens(std::vector<Tween>& paused) {
  // The list is emptied before the tweens play, so a second call finds nothing to resume.
  for (const Tween& tween : std::exchange(paused, {})) tween.Play();
}

}  // namespace

void TimeServiceManager::OnEnable() { Application::FocusChanged().Add({this, &TimeServiceManager::OnFocusChanged}); }

void TimeServiceManager::OnDisable() {
  Application::FocusChanged().Remove({this, &TimeServiceManager::OnFocusChanged});
  // Otherwise a component disabled while frozen would leave the game at scale 0.
  Unfreeze();
}

void TimeServiceManager::OnFocusChanged(bool hasFocus) {
  const std::optional<TimeSpan> stopWatch = TimeService::NetworkTimeStopWatch();
  // Before the first fetch attempt there is no stopwatch to compare with, so focus changes are
  // ignored.
  if (!stopWatch) return;
  if (hasFocus) {
    OnFocusGained(*stopWatch);
  } else {
    OnFocusLost(*stopWatch);
  }
}

void TimeServiceManager::OnFocusLost(TimeSpan stopWatch) {
  _focusLossStopWatchDuration = stopWatch;
  _focusLossDateTime = Clock::UtcNow();
  if (!std::exchange(_hasFocusCache, false)) return;

  Freeze();
  // During a sync the game's tweens are already held, so those still playing are kept apart and
  // can resume as soon as focus returns.
  PauseAllActiveTweens(_isPerformingTimeSync ? _syncTweens : _gameTweens);
}

void TimeServiceManager::OnFocusGained(TimeSpan stopWatch) {
  if (std::exchange(_hasFocusCache, true)) return;

  ResumePlayingTweens(_syncTweens);
  // The running sync unfreezes the game itself when it ends.
  if (_isPerformingTimeSync) return;
  if (TimeSyncIsRequired(stopWatch)) {
    PerformTimeSyncAndResume();
  } else {
    Unfreeze();
  }
}

bool TimeServiceManager::TimeSyncIsRequired(TimeSpan stopWatch) const {
  const TimeSpan byWallClock = Clock::UtcNow() - _focusLossDateTime;
  const TimeSpan byStopWatch = stopWatch - _focusLossStopWatchDuration;
  // With 60 s on the stopwatch, 3660 s on the device's clock differ by 3600 and need a sync, while
  // 60.4 s are tolerated. The absolute value also catches a clock set back.
  return std::abs(TotalSeconds(byWallClock - byStopWatch)) > ToleratedDriftSeconds;
}

Task<> TimeServiceManager::PerformTimeSyncAndResume() {
  _isPerformingTimeSync = true;
  const Ref<SdkBusyWindow> busyWindow = SdkBusyWindow::Instance();
  try {
    if (busyWindow) co_await busyWindow->Show(false);
    co_await TimeService::HandleTimeSync();
  } catch (const std::exception& exception) {
    // After a failure the game still goes on, with the base it had.
    Logger::LogError(this, exception.what());
  }

  if (busyWindow) co_await busyWindow->Hide();
  _isPerformingTimeSync = false;
  // If focus is away at this point, the game stays frozen and OnFocusGained decides anew.
  if (_hasFocusCache) Unfreeze();
}

void TimeServiceManager::Freeze() {
  // A second freeze, as when focus is lost during a sync, must not store the 0 that the first one
  // set.
  if (!_timeScale) {
    _timeScale = Time::Scale();
    EventBus<PauseStateChangedEvent>::Register({this, &TimeServiceManager::HandlePauseStatusChangeRequest});
  }
  Time::SetScale(0.f);
}

void TimeServiceManager::Unfreeze() {
  if (!_timeScale) return;
  const float scale = *_timeScale;
  _timeScale.reset();
  Time::SetScale(scale);
  ResumePlayingTweens(_gameTweens);
  EventBus<PauseStateChangedEvent>::Deregister({this, &TimeServiceManager::HandlePauseStatusChangeRequest});
}

// Pausing or resuming while frozen changes only the scale to go on with: a pause makes it 0, and a
// resume turns 0 into the default but leaves 0.5 alone. The raiser has just set the real scale,
// hence the 0 at the end.
void TimeServiceManager::HandlePauseStatusChangeRequest(const PauseStateChangedEvent& event) {
  if (!_timeScale) return;
  if (event.IsPaused) {
    _timeScale = 0.f;
  } else if (*_timeScale <= 0.f) {
    _timeScale = TimeService::DefaultTimeScale;
  }
  Time::SetScale(0.f);
}

}  // namespace sdk
