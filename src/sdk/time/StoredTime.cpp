#include "sdk/time/StoredTime.h"

#include "sdk/save/SaveService.h"
#include "sdk/time/TimeService.h"

namespace sdk::StoredTime {
namespace {

constexpr const char* SaveContext = "Time";
constexpr const char* SaveKey = "ClockSetBack";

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

TimeSpan Since(DateTime stored) { return TimeService::GetUtcTime() - Read(stored); }

int WholeSeconds(TimeSpan left) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace sdk::StoredTime
