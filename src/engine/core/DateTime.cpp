/*
 * Turns moments between ticks since the year 1, Unix time, calendar dates and ISO 8601 text, and
 * supplies the current time. The factories and the calendar constructor start from the default
 * moment and go through operator+, so the range is enforced in that one place. Both clocks read
 * the system until Simulate is called; from then on they answer from two variables shared in this
 * file, which Advance moves together.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace std::chrono;

constexpr TimeSpan UnixEpoch = days{719'162};
// The last tick of 9999-12-31: 9999 years hold 3,652,059 days, and one tick less stays short of
// the year 10000.
constexpr TimeSpan LastMoment = days{3'652'059} - TimeSpan{1};

std::optional<DateTime> simulatedNow;
TimeSpan simulatedMonotonic{0};

/// Takes a date's text apart from the left; any mismatch makes it invalid for good.
struct Scanner {
  std::string_view rest;
  bool isValid = true;

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Takes exactly `digits` digits: "7-" read with 2 stops at the dash with one still owed, which
  // clears isValid. The value is returned even so, and Parse checks the flag once at its end.
  int Number(int digits, int max) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    isValid &= digits == 0 && value <= max;
    return value;
  }

  int NumberAfter(char separator, int max) {
    isValid &= Skip(separator);
    return Number(2, max);
  }

  TimeSpan HoursAndMinutes() {
    const hours hour{Number(2, 23)};
    return hour + minutes{NumberAfter(':', 59)};
  }
};

}  // namespace

TimeSpan FromSeconds(double seconds) {
  const double limit = TotalSeconds(LastMoment);
  // Clamping comes before rounding, since a double beyond the tick range has no defined conversion
  // to an integer. Not a number becomes 0.
  return round<TimeSpan>(duration<double>(std::isnan(seconds) ? 0.0 : std::clamp(seconds, -limit, limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const sys_days date = std::chrono::year{year} / month / day;
  *this = FromUnixTime(date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second});
}

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime() + TimeSpan{ticks}; }

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) { return DateTime() + UnixEpoch + sinceEpoch; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  const int year = scanner.Number(4, 9999);
  const int month = scanner.NumberAfter('-', 12);
  const int day = scanner.NumberAfter('-', 31);

  TimeSpan time{0};
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    time = scanner.HoursAndMinutes();
    if (scanner.rest.starts_with(':')) time += seconds{scanner.NumberAfter(':', 59)};
    if (scanner.Skip('.')) {
      // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000
      // ticks. After seven digits `place` is 0, so further ones are read but add nothing.
      for (TimeSpan place = milliseconds{100}; scanner.AtDigit(); place /= 10) time += place * scanner.Number(1, 9);
    }
    if (scanner.Skip('+')) {
      // An offset says how far local time is ahead of UTC, so it is taken off: 10:00+02:00 is
      // 08:00 UTC.
      time -= scanner.HoursAndMinutes();
    } else if (scanner.Skip('-')) {
      time += scanner.HoursAndMinutes();
    } else {
      scanner.Skip('Z');
    }
  }

  // Number lets through the year 0000 and a day such as February 30; both are refused here.
  const bool exists = year >= 1 && (std::chrono::year{year} / month / day).ok();
  if (!scanner.isValid || !scanner.rest.empty() || !exists) return std::nullopt;
  return DateTime(year, month, day) + time;
}

std::string DateTime::ToString() const {
  const year_month_day date = Calendar();
  const hh_mm_ss time(TimeOfDay());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

TimeSpan DateTime::UnixTime() const { return _sinceYearOne - UnixEpoch; }

// Floor, not truncation: an hour before 1970 is -1 hour and must fall on day -1, not day 0.
year_month_day DateTime::Calendar() const { return sys_days{floor<days>(UnixTime())}; }

weekday DateTime::DayOfWeek() const { return sys_days{Calendar()}; }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // The span is clamped rather than the sum, so the addition cannot overflow. A day added to the
  // last moment adds nothing.
  sum._sinceYearOne = _sinceYearOne + std::clamp(span, -_sinceYearOne, LastMoment - _sinceYearOne);
  return sum;
}

DateTime Clock::UtcNow() {
  if (simulatedNow) return *simulatedNow;
  return DateTime::FromUnixTime(floor<TimeSpan>(system_clock::now().time_since_epoch()));
}

TimeSpan Clock::Monotonic() {
  return simulatedNow ? simulatedMonotonic : floor<TimeSpan>(steady_clock::now().time_since_epoch());
}

// Leaves the monotonic clock alone, so a second call makes only the wall clock jump.
void Clock::Simulate(DateTime now) { simulatedNow = now; }

bool Clock::IsSimulated() { return simulatedNow.has_value(); }

void Clock::Advance(TimeSpan span) {
  if (!simulatedNow) return;
  simulatedNow = *simulatedNow + span;
  simulatedMonotonic += span;
}

}  // namespace engine
