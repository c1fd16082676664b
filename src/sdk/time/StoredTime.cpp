#include "sdk/time/StoredTime.h"

#include "sdk/save/SaveService.h"
#include "sdk/time/TimeService.h"

namespace sdk::StoredTime {
namespace {

constexpr const char* SaveContext = "Time";
constexpr const char* SaveKey = "ClockSetBack";
constexpr const char* CountedDaysKey = "CountedDays";

/// Enough for every stored time of the game at once; beyond it the one furthest ahead is dropped first.
constexpr std::size_t MaxEntries = 64;

/// A stored time that lay ahead of the clock, and the clock's time when it was first seen behind it.
struct SetBackEntry {
  DateTimeSaveData stored;
  DateTimeSaveData seen;

  FIELDS(stored, seen)
};

struct SetBackData : IEncryptedSaveData {
  std::vector<SetBackEntry> entries;

  FIELDS(entries)
};

/// Days counted, from first to last, as days since the year 1: the record is written on every new day, so it is kept
/// small.
struct DayRun {
  std::int64_t first = 0;
  std::int64_t last = 0;

  FIELDS(first, last)
};

/// The days that periods counted under one key took in, as runs earliest first.
struct CountedDays {
  std::string key;
  std::vector<DayRun> runs;

  FIELDS(key, runs)
};

struct CountedDaysData : IEncryptedSaveData {
  std::vector<CountedDays> counters;

  FIELDS(counters)
};

/// Enough for a clock moved about for years; beyond it the earliest run is dropped first.
constexpr std::size_t MaxDayRuns = 32;

std::int64_t DayNumber(DateTime time) { return std::chrono::floor<std::chrono::days>(TimeSpan{time.Ticks()}).count(); }

}  // namespace

DateTime Read(DateTime stored) {
  const DateTime now = TimeService::GetUtcTime();
  if (stored <= now) return stored;

  const SetBackData before = SaveService::LoadOrCreate<SetBackData>(SaveContext, SaveKey);
  SetBackData after;
  std::optional<DateTime> seen;
  for (const SetBackEntry& entry : before.entries) {
    const DateTime entryStored = entry.stored.ParsedDateTime();
    if (entryStored == stored) seen = entry.seen.ParsedDateTime();
    if (entryStored > now) after.entries.push_back(entry);  // The clock has not passed it yet.
  }
  const bool isNew = !seen;
  if (isNew) {
    seen = now;
    std::ranges::sort(after.entries, {}, [](const SetBackEntry& entry) { return entry.stored.ParsedDateTime(); });
    if (after.entries.size() >= MaxEntries) after.entries.pop_back();
    after.entries.push_back({DateTimeSaveData(stored), DateTimeSaveData(now)});
  }
  if (isNew || after.entries.size() != before.entries.size()) SaveService::Save(SaveContext, SaveKey, after);

  // A clock put back further still reads it as now, which moves nothing forward.
  return std::min(*seen, now);
}

bool CountNewPeriod(std::string_view key, DateTime lastStart, DateTime start, std::chrono::days length) {
  if (length.count() < 1) return true;  // Such a period begins at every check.
  const bool isFirst = lastStart == DateTime();
  if (!isFirst && start.Date() <= Day(lastStart)) return false;

  auto record = SaveService::LoadOrCreate<CountedDaysData>(SaveContext, CountedDaysKey);
  auto counter = std::ranges::find(record.counters, key, &CountedDays::key);
  if (counter == record.counters.end()) {
    counter = record.counters.insert(counter, {std::string(key), {}});
    // Saves from before the days were kept.
    if (!isFirst) counter->runs.push_back({DayNumber(lastStart), DayNumber(lastStart) + length.count() - 1});
  }
  std::vector<DayRun>& runs = counter->runs;
  const std::int64_t first = DayNumber(start);
  const auto takesIn = [first](const DayRun& run) { return run.first <= first && first <= run.last; };
  if (!isFirst && std::ranges::any_of(runs, takesIn)) return false;

  runs.push_back({first, first + length.count() - 1});
  std::ranges::sort(runs, {}, &DayRun::first);
  std::vector<DayRun> merged;
  for (const DayRun& run : runs) {
    if (!merged.empty() && merged.back().last + 1 >= run.first) {
      merged.back().last = std::max(merged.back().last, run.last);
    } else {
      merged.push_back(run);
    }
  }
  if (merged.size() > MaxDayRuns) merged.erase(merged.begin());
  runs = std::move(merged);
  SaveService::Save(SaveContext, CountedDaysKey, record);
  return true;
}

TimeSpan Since(DateTime stored) { return TimeService::GetUtcTime() - Read(stored); }

int WholeSeconds(TimeSpan left) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace sdk::StoredTime
