/*
 * Answers clock queries with a UTC base time plus the monotonic time since it was taken, or with
 * the debug clock while cheats are on. Initialize loads the config, creates the component that
 * watches the focus, and syncs the base; OnInitializationComplete needs that config and creates
 * the timers; Dispose saves the played total and empties the shared `state`. A looping countdown
 * compares the date with `today` and raises the day event. `today` and the pause flag lie outside
 * `state`, so they outlive Dispose.
 */
#include "sdk/time/TimeService.h"

#include <ctime>

#include "sdk/logger/Logger.h"
#include "sdk/save/SaveService.h"
#include "sdk/time/OnlineTimeFetcher.h"
#include "sdk/time/TimeConfig.h"
#include "sdk/time/TimeDebugger.h"
#include "sdk/time/TimeServiceManager.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {

// Subtracting two weekdays gives 0 to 6 days, never a negative number. With Monday as the start, a
// Wednesday goes back 2 days, a Sunday 6 and a Monday 0.
DateTime StartOfWeek(DateTime time, std::chrono::weekday startOfWeek) {
  return time.Date() - (time.DayOfWeek() - startOfWeek);
}

}  // namespace sdk

namespace sdk::TimeService {
namespace {

constexpr const char* LoggerId = "TimeService";
// Loading and saving must use the same context and key, or the played total starts again from 0.
constexpr const char* SaveContext = "Time";
constexpr const char* SaveKey = "TimeData";
constexpr int NtpTimeoutMs = 1500;
constexpr int HttpTimeoutMs = 3000;
constexpr int NtpSamples = 4;

/// How long the game has been played, in all.
struct TimeData : ISaveData {
  float TotalDuration = 0.f;

  FIELDS(TotalDuration)
};

/// What lasts from Initialize to Dispose.
struct State {
  TimeConfig* config = nullptr;
  Ref<TimeServiceManager> manager;

  /// The base time, and what the monotonic clock read when it was taken.
  DateTime networkTime;
  std::optional<TimeSpan> stopWatchStart;

  // Both are empty while no temporary scale is in force, which is how SetTemporaryTimeScale
  // recognises the first call.
  std::optional<float> cachedTimeScale;
  std::optional<float> cachedFixedDeltaTime;
  StopwatchTimer::Ptr sessionDurationTimer;
  StopwatchTimer::Ptr levelDurationTimer;
  StopwatchTimer::Ptr totalDurationTimer;
  CountdownTimer::Ptr dateChangeTimer;
};

// Allocated once and never deleted, so no static destructor releases the timers or the manager
// reference at exit. Dispose does that by assigning an empty State.
State& state = *new State;
DateTime today;
bool isGamePaused = false;

float SecondsOf(const StopwatchTimer::Ptr& timer) { return timer ? timer->Seconds() : 0.f; }

// Points into the optional in the config, so the result must not be kept: switching the cheats off
// resets that optional.
DebugDateTime* DebugClock() {
  return state.config && state.config->currentDebugDateTime ? &*state.config->currentDebugDateTime : nullptr;
}

// Stores the new date before raising the event, so a handler that calls Today() gets the new day.
// Any difference counts: a jump over three days, or backwards, raises one event with the date
// arrived at.
void CheckDateChange() {
  const DateTime date = GetUtcTime().Date();
  if (std::exchange(today, date) != date) EventBus<NewDayEvent>::Raise({date});
}

void InitializeTimers() {
  state.sessionDurationTimer = StopwatchTimer::Create("Session Duration Timer")->KeepAcrossScenes();
  state.sessionDurationTimer->Start();
  // Not kept across scenes, so a scene change stops it and sets it back to 0.
  state.levelDurationTimer = StopwatchTimer::Create("Level Duration Timer");
  state.totalDurationTimer = StopwatchTimer::Create("Total Duration Timer")->KeepAcrossScenes();
  // The saved total has to be set after Create, because a start clears a stopwatch to 0.
  state.totalDurationTimer->SetDuration(SaveService::LoadOrCreate<TimeData>(SaveContext, SaveKey).TotalDuration);
  state.dateChangeTimer =
      CountdownTimer::Create("Date Change Check Timer", DateChangeCheckTimerDuration(), CountdownTimer::Forever)
          ->OnLoop(&CheckDateChange)
          ->KeepAcrossScenes();
}

void SetPaused(bool isPaused) {
  // Repeating the current state changes neither the scale nor raises an event.
  if (std::exchange(isGamePaused, isPaused) == isPaused) return;
  // The scale is set before the event goes out. While the game is frozen for lost focus,
  // TimeServiceManager answers the event by putting the scale back to 0.
  Time::SetScale(isPaused ? 0.f : DefaultTimeScale);
  EventBus<PauseStateChangedEvent>::Raise({isPaused});
}

Task<std::optional<DateTime>> FetchTime() {
  // Without forceNetworkTime the device's clock supplies the base, and the fetch cannot fail for
  // want of a network.
  if (!state.config->forceNetworkTime) co_return Clock::UtcNow();

  const auto& hosts = state.config->ntpHosts;
  const auto& addresses = state.config->httpTimeSources;
  OnlineTimeFetcher fetcher({hosts.begin(), hosts.end()}, {addresses.begin(), addresses.end()}, NtpTimeoutMs,
                            HttpTimeoutMs);
  try {
    if (co_await fetcher.Fetch({.ntpSamples = NtpSamples})) co_return fetcher.FetchedUtcTime();
  } catch (const TaskCancelled&) {
    // Cancellation has to reach the caller. Turned into an empty result, it would make
    // HandleTimeSync open the retry window.
    throw;
  } catch (const std::exception& exception) {
    Logger::LogError(LoggerId, exception.what());
  }
  co_return std::nullopt;
}

Task<> WaitForRetry() {
  const TaskSource<> retry;
  // The callback holds its own copy of the source, because the local one is gone as soon as this
  // function returns, long before the button is pressed.
  NoInternetWindow::Instance()->Show(Callback<>::Unowned([retry] { retry.Complete(); }));
  return retry.GetTask();
}

}  // namespace

Task<> Initialize(CancellationToken token) {
  state.config = &ConfigLoader::Load<TimeConfig>();
  token.ThrowIfCancelled();
  // A repeated call without a Dispose in between keeps the manager it already has.
  if (!state.manager) {
    GameObject& object = GameObject::Create("TimeServiceManager");
    Scenes::KeepAcrossScenes(object);
    state.manager = &object.AddComponent<TimeServiceManager>();
  }

  co_await HandleTimeSync();

  // Only here: a day that a later sync finds has to be announced, which the date check does.
  today = state.networkTime.Date();
  token.ThrowIfCancelled();
}

void OnInitializationComplete() {
  // Brings the debug clock in line with the cheat flag before the date timer exists, so that its
  // first check already reads the right clock.
  OnTimeCheatStatusChanged(*state.config);
  InitializeTimers();
}

void Dispose() {
  // A start-up that never got as far as the stopwatches must not wipe the saved total.
  if (state.totalDurationTimer) SaveService::Save(SaveContext, SaveKey, TimeData{.TotalDuration = TotalDuration()});
  if (state.manager) DestroyNow(&state.manager->GetGameObject());
  // The timer service keeps a running timer alive and this one survives scene changes, so dropping
  // the pointer alone would leave it checking dates.
  if (state.dateChangeTimer) state.dateChangeTimer->Stop();
  // From here on the config is null, the durations read 0 and the debug calls do nothing.
  state = {};
}

DateTime GetUtcTime() {
  if (DebugClock() && state.config->timeCheatsEnabled) return DebugClock()->CurrentDateTime();
  if (state.networkTime == DateTime{}) Logger::LogError(LoggerId, "Network time is default!");
  // Elapsed time is cut to whole milliseconds: a base of 12:00:00 and 1500.7 ms on the stopwatch
  // give 12:00:01.500. With no base yet, the error is logged and the sum is still returned.
  return state.networkTime +
         std::chrono::floor<std::chrono::milliseconds>(NetworkTimeStopWatch().value_or(TimeSpan{0}));
}

DateTime GetLocalTime() {
  const DateTime utc = GetUtcTime();
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.UnixTime()).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that instant, daylight saving included. At 7200 seconds,
  // 22:30 UTC becomes 00:30 on the next day. Adding it to `utc` keeps the fraction that `seconds`
  // lost.
  return utc + std::chrono::seconds{local.tm_gmtoff};
}

DateTime Today() { return today; }
float DateChangeCheckTimerDuration() { return ConfigLoader::Load<TimeConfig>().dateChangeCheckTimerDuration; }

void PauseGame() { SetPaused(true); }
void ResumeGame() { SetPaused(false); }
bool IsGamePaused() { return isGamePaused; }

void SetTemporaryTimeScale(float value, bool alterFixedTimeScale) {
  // Only the first call stores the old values. Going from 1 to 0.5 and then to 0.2 still leaves 1
  // to restore.
  if (!state.cachedTimeScale) state.cachedTimeScale = Time::Scale();
  if (!state.cachedFixedDeltaTime) state.cachedFixedDeltaTime = Time::FixedDelta();
  Time::SetScale(value);
  // Multiplies the stored step, not the current one, so calls don't compound: from 0.02, a scale
  // of 0.5 gives 0.01 and a following 0.2 gives 0.004.
  if (alterFixedTimeScale) Time::SetFixedDelta(*state.cachedFixedDeltaTime * value);
}

// Emptying both values lets the next temporary scale store afresh. The fixed step is written back
// even if it was never altered.
void RestoreTimeScale() {
  Time::SetScale(std::exchange(state.cachedTimeScale, std::nullopt).value_or(DefaultTimeScale));
  Time::SetFixedDelta(std::exchange(state.cachedFixedDeltaTime, std::nullopt).value_or(DefaultFixedDeltaTime));
}

float SessionDuration() { return SecondsOf(state.sessionDurationTimer); }
float LevelDuration() { return SecondsOf(state.levelDurationTimer); }
float TotalDuration() { return SecondsOf(state.totalDurationTimer); }

void StartLevelDurationTimer(float initDuration) {
  if (!state.levelDurationTimer) return;
  // Start comes first because it clears a stopped timer to 0, which would lose `initDuration`. On
  // a timer that is already running it does nothing, and only the seconds change.
  state.levelDurationTimer->Start();
  state.levelDurationTimer->SetDuration(initDuration);
}

void StopLevelDurationTimer() {
  // Stopping clears the seconds, so LevelDuration() has to be read before this call.
  if (state.levelDurationTimer) state.levelDurationTimer->Stop();
}

Task<> HandleTimeSync() {
  while (!co_await TryFetchNetworkTime()) co_await WaitForRetry();
}

Task<bool> TryFetchNetworkTime() {
  const std::optional<DateTime> time = co_await FetchTime();
  // The base and the stopwatch start are set with no suspension between them, so a reader never
  // sees a new base with an old start. If the very first fetch fails, the stopwatch starts all the
  // same, over an empty base.
  if (time) state.networkTime = *time;
  // A failed fetch keeps the last time together with the stopwatch that runs since it was taken: a new stopwatch would
  // set the clock back by the time since the last sync.
  if (time || !state.stopWatchStart) state.stopWatchStart = Clock::Monotonic();
  co_return time.has_value();
}

std::optional<TimeSpan> NetworkTimeStopWatch() {
  if (!state.stopWatchStart) return std::nullopt;
  return Clock::Monotonic() - *state.stopWatchStart;
}

void ToggleTimeCheats() {
  if (state.config) state.config->ToggleTimeCheats();
}

// Makes the debug clock exist exactly while the cheats are enabled. One that exists already is
// initialised again in place, and the debugger is told only if there is one.
void OnTimeCheatStatusChanged(TimeConfig& timeConfig) {
  std::optional<DebugDateTime>& debugClock = timeConfig.currentDebugDateTime;
  if (!timeConfig.timeCheatsEnabled) {
    debugClock.reset();
  } else if (debugClock) {
    debugClock->Initialize();
  } else {
    debugClock.emplace();
  }
  if (const auto debugger = TimeDebugger::Instance()) debugger->Toggle(timeConfig.timeCheatsEnabled);
}

void AddDebugTime(UnitOfTime unitOfTime, int valueToAdd) {
  // Without a debug clock this does nothing. A day crossed this way is announced at the next date
  // check, not here.
  if (DebugClock()) DebugClock()->AddTime(unitOfTime, valueToAdd);
}

void SetTimeBeforeNextDay(int secondsBeforeNextDay) {
  if (DebugClock()) DebugClock()->SetTimeBeforeNextDay(secondsBeforeNextDay);
}

}  // namespace sdk::TimeService
