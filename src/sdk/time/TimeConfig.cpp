/*
 * Moves a developer's clock by keeping an offset to the device's time. Both ways of moving it end
 * in MoveBy, which also writes the offset as whole milliseconds, the form that FIELDS lists and
 * that Initialize turns back into a time span. Toggling the override hands the config to
 * TimeService.
 */
#include "sdk/time/TimeConfig.h"

#include "sdk/time/TimeService.h"

namespace sdk {
namespace {

double SecondsIn(UnitOfTime unit) {
  switch (unit) {
    case UnitOfTime::Day: return 86'400.0;
    case UnitOfTime::Hour: return 3'600.0;
    case UnitOfTime::Minute: return 60.0;
    case UnitOfTime::Second: return 1.0;
    case UnitOfTime::MilliSecond: return 0.001;
  }
  return 0.0;
}

}  // namespace

REGISTER_TYPE(TimeConfig);

void DebugDateTime::Initialize() { _dateTimeModification = std::chrono::milliseconds{totalAddedMilliSeconds}; }

std::string DebugDateTime::DateTimeString() const {
  const DateTime now = CurrentDateTime();
  const std::chrono::year_month_day date = now.Calendar();
  const std::chrono::hh_mm_ss time{now.TimeOfDay()};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                     int{date.year()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

void DebugDateTime::AddTime(UnitOfTime unitOfTime, int valueToAdd) {
  MoveBy(FromSeconds(SecondsIn(unitOfTime) * valueToAdd));
}

void DebugDateTime::SetTimeBeforeNextDay(int secondsBeforeNextDay) {
  // Works in both directions: with 10 seconds, 22:00:00 moves on by 1:59:50 and 23:59:55 moves
  // back by 5 seconds, both to 23:59:50.
  MoveBy(std::chrono::days{1} - CurrentDateTime().TimeOfDay() - std::chrono::seconds{secondsBeforeNextDay});
}

void DebugDateTime::MoveBy(TimeSpan span) {
  // Through a date, which stops at the ends of the calendar.
  const DateTime now = Clock::UtcNow();
  // Taking now off again leaves the offset really reached, which is shorter than asked at an end
  // of the calendar.
  _dateTimeModification = (now + _dateTimeModification + span) - now;
  totalAddedMilliSeconds = std::chrono::duration_cast<std::chrono::milliseconds>(_dateTimeModification).count();
}

void TimeConfig::ToggleTimeCheats() {
  timeCheatsEnabled = !timeCheatsEnabled;
  OnTimeCheatStatusChanged();
}

void TimeConfig::OnTimeCheatStatusChanged() { TimeService::OnTimeCheatStatusChanged(*this); }

}  // namespace sdk
