#pragma once

#include "sdk/time/Events.h"

namespace sdk {

class TimeConfig;
enum class UnitOfTime;

/// The trusted clock. It takes one UTC time from the network or the device and advances it monotonically, so setting
/// the device's clock during play changes nothing. It also owns the game's pause and the play-time stopwatches.
namespace TimeService {

inline constexpr float DefaultTimeScale = 1.f;
inline constexpr float DefaultFixedDeltaTime = 0.02f;

Task<> Initialize(CancellationToken token);
void OnInitializationComplete();
void Dispose();

DateTime GetUtcTime();

/// What a clock in the device's time zone shows.
DateTime GetLocalTime();

/// The UTC date at the last date check.
DateTime Today();
float DateChangeCheckTimerDuration();

/// There is one flag and no count: the first resume ends a pause, whoever began it.
void PauseGame();
void ResumeGame();
bool IsGamePaused();

/// RestoreTimeScale goes back to what was in force before the first of these calls, or else to the defaults.
void SetTemporaryTimeScale(float value, bool alterFixedTimeScale);
void RestoreTimeScale();

/// Seconds of scaled time.
float SessionDuration();
float LevelDuration();
float TotalDuration();
void StartLevelDurationTimer(float initDuration = 0.f);
void StopLevelDurationTimer();

/// Takes a new base time. It ends only with success, and offers a retry in the no-internet window until then.
Task<> HandleTimeSync();
Task<bool> TryFetchNetworkTime();

/// The time since the base was taken; none before the first attempt.
std::optional<TimeSpan> NetworkTimeStopWatch();

// The developer's override of the clock.
void ToggleTimeCheats();
void OnTimeCheatStatusChanged(TimeConfig& timeConfig);
void AddDebugTime(UnitOfTime unitOfTime, int valueToAdd);
void SetTimeBeforeNextDay(int secondsBeforeNextDay);

}  // namespace TimeService

/// The midnight that began the latest `startOfWeek` day up to `time`.
DateTime StartOfWeek(DateTime time, std::chrono::weekday startOfWeek);

}  // namespace sdk
