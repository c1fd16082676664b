#pragma once

#include <map>

#include "app/services/BaseService.h"
#include "engine/core/DateTime.h"
#include "sdk/id/HashedKey.h"
#include "sdk/save/SaveService.h"

namespace sdk {
struct NewDayEvent;
}

namespace app {

/// Whether an offer or a price has a purchase limit, and when its count starts again.
struct Countable {
  bool isCountable = false;
  bool hasMaxCount = false;
  bool resetAfterTime = true;
  /// With 0 the count starts again at every refresh of the shop.
  int countRetentionInDays = 0;
  int maxCount = 0;

  FIELDS(isCountable, hasMaxCount, resetAfterTime, Within(countRetentionInDays, 0, 3650),
         Within(Required(maxCount, hasMaxCount), 1, 10000))
};

/// How often an offer or a price has been bought since the count began.
struct CountSaveData : IEncryptedSaveData {
  int count = 0;
  DateTimeSaveData startCountDate;

  FIELDS(count, startCountDate)
};

/// Counts purchases by key. Categories, offers and prices share one space of keys.
class CountService final : public BaseService, public IAppService {
 public:
  /// Restarts the count if it is due, now and on every new day.
  void RegisterCountable(const Countable& countable, const HashedKey& key);
  /// Counts whether or not the key has a rule.
  void IncrementCount(const HashedKey& key);
  CountSaveData GetOrCreateCountSaveData(const HashedKey& key);

  static DateTime Today();

 private:
  void Initialize() override;
  void Dispose() override;
  void OnNewDayEvent(const NewDayEvent& event);

  std::map<HashedKey, Countable> _countables;
};

namespace CountableExtensions {
/// Whether the key's limit, if it has one, allows another purchase.
bool IsAvailable(const Countable& countable, const HashedKey& key);
}  // namespace CountableExtensions

}  // namespace app
