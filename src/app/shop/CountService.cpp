/*
 * Keeps a saved purchase count for each key and starts it again once its retention has passed. The
 * counts lie in the Shop save, while the rules that restart them are held in memory alone, so each
 * run has to register them again. A restart is considered when a rule is registered and on each
 * new day.
 */
#include "app/shop/CountService.h"

#include "app/ids/ValueContainers.h"
#include "app/services/ServiceField.h"
#include "sdk/events/EventBus.h"
#include "sdk/time/Events.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace app {

REGISTER_TYPE(CountService);

namespace {

std::string RecordKey(const HashedKey& key) { return fmt::format("Count_{}", key.Key()); }

std::optional<CountSaveData> TryLoad(const HashedKey& key) {
  return SaveService::TryLoad<CountSaveData>(SafeSaveDataContext::Shop, RecordKey(key));
}

CountSaveData StartCount(const HashedKey& key) {
  CountSaveData record;
  record.startCountDate = DateTimeSaveData(CountService::Today());
  SaveService::Save(SafeSaveDataContext::Shop, RecordKey(key), record);
  return record;
}

void CheckReset(DateTime today, const HashedKey& key, const Countable& countable) {
  const auto record = TryLoad(key);
  // A key without a record needs no restart, since its first read begins a count at 0.
  if (!record || !countable.resetAfterTime) return;

  const DateTime start = record->startCountDate.ParsedDateTime();
  const std::chrono::days retention{countable.countRetentionInDays};
  // With a start on the 10th and 7 days of retention, the 10th to the 16th keep the count, and the
  // 17th is the first day that may restart it.
  if (today < StoredTime::Day(start) + retention) return;
  // Days that one count took in already start no other when the clock is moved back to them.
  if (StoredTime::CountNewPeriod(RecordKey(key), start, today, retention)) StartCount(key);
}

}  // namespace

void CountService::Initialize() { EventBus<NewDayEvent>::Register({this, &CountService::OnNewDayEvent}); }

void CountService::Dispose() {
  _countables.clear();
  EventBus<NewDayEvent>::Deregister({this, &CountService::OnNewDayEvent});
}

void CountService::RegisterCountable(const Countable& countable, const HashedKey& key) {
  if (!countable.isCountable) return;
  _countables[key] = countable;
  CheckReset(Today(), key, countable);
}

void CountService::IncrementCount(const HashedKey& key) {
  CountSaveData record = GetOrCreateCountSaveData(key);
  ++record.count;
  SaveService::Save(SafeSaveDataContext::Shop, RecordKey(key), record);
}

// Reading an unknown key saves a record of 0 dated today, so retention runs from the first read,
// not from the first purchase.
CountSaveData CountService::GetOrCreateCountSaveData(const HashedKey& key) {
  const auto record = TryLoad(key);
  return record ? *record : StartCount(key);
}

DateTime CountService::Today() { return TimeService::GetUtcTime().Date(); }

void CountService::OnNewDayEvent(const NewDayEvent& event) {
  for (const auto& [key, countable] : _countables) CheckReset(event.Today.Date(), key, countable);
}

bool CountableExtensions::IsAvailable(const Countable& countable, const HashedKey& key) {
  // Keys without a limit return before the service is asked, so this makes no record for them.
  // With a maxCount of 3, counts 0 to 2 allow a purchase and 3 refuses it.
  if (!countable.isCountable || !countable.hasMaxCount) return true;
  return AppServiceField<CountService>()->GetOrCreateCountSaveData(key).count < countable.maxCount;
}

}  // namespace app
