#pragma once

#include "engine/platform/Addresses.h"
#include "sdk/core/ConfigLoader.h"

namespace sdk {

enum class UnitOfTime { Day, Hour, Minute, Second, MilliSecond };

/// A developer's clock for trying out what depends on the date: the device's time plus an offset.
class DebugDateTime {
 public:
  /// Rebuilds the offset from the authored milliseconds.
  void Initialize();

  DateTime CurrentDateTime() const { return Clock::UtcNow() + _dateTimeModification; }
  std::string DateTimeString() const;

  void AddTime(UnitOfTime unitOfTime, int valueToAdd);
  void SetTimeBeforeNextDay(int secondsBeforeNextDay);

 private:
  void MoveBy(TimeSpan span);

  std::int64_t totalAddedMilliSeconds = 0;
  TimeSpan _dateTimeModification{0};

  FIELDS(totalAddedMilliSeconds)
};

/// Where the trusted clock takes its time from.
class TimeConfig final : public BaseSdkConfig {
 public:
  void ToggleTimeCheats();
  void OnTimeCheatStatusChanged();

  std::optional<DebugDateTime> currentDebugDateTime;
  bool timeCheatsEnabled = false;
  float dateChangeCheckTimerDuration = 30.f;
  bool forceNetworkTime = false;
  std::vector<engine::HostName> ntpHosts;
  std::vector<engine::WebAddress> httpTimeSources;

  FIELDS(currentDebugDateTime, timeCheatsEnabled, Within(dateChangeCheckTimerDuration, 1, 3600), forceNetworkTime,
         ntpHosts, httpTimeSources)
};

}  // namespace sdk
