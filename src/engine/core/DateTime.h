#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. The standard durations (`std::chrono::days{1}`) convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// Saturates at ten thousand years either way.
TimeSpan FromSeconds(double seconds);

/// A moment in UTC, from the year 1 (the default value) to the year 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixTime(TimeSpan sinceEpoch);

  /// Reads ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset.
  static std::optional<DateTime> Parse(std::string_view text);

  /// The round-trip form: "2026-12-26T13:21:35.0000000Z".
  std::string ToString() const;

  std::int64_t Ticks() const { return _sinceYearOne.count(); }
  TimeSpan UnixTime() const;

  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return _sinceYearOne % std::chrono::days{1}; }
  std::chrono::year_month_day Calendar() const;
  std::chrono::weekday DayOfWeek() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan _sinceYearOne{0};
};

/// The device's two clocks. Tests replace both with simulated ones, which the loop then advances frame by frame.
namespace Clock {

DateTime UtcNow();

/// Time since some moment in the past; it never jumps.
TimeSpan Monotonic();

/// From now on the wall clock stands at `now` and only Advance moves it. Calling it again is a user setting the clock.
void Simulate(DateTime now);
bool IsSimulated();

/// Lets simulated time pass on both clocks; does nothing to real ones.
void Advance(TimeSpan span);

}  // namespace Clock
}  // namespace engine
