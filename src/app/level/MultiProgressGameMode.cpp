/*
 * Offers a fixed number of level slots, each with its own attempts and best wave count. A
 * selection index is a slot here, not a level: starting a level remembers its slot, and a win on
 * it refills that slot alone. A new day refills all of them and brings the notification back,
 * checked both on initialization and at each new day event.
 */
#include "app/level/MultiProgressGameMode.h"

#include "app/ids/ValueContainers.h"
#include "app/level/Sum.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/logger/Logger.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace app {
namespace {

constexpr int SlotCount = 3;
constexpr const char* Context = SafeSaveDataContext::GameMode;
constexpr char NotificationKey[] = "Notification";

/// The day on which the slots were filled.
struct DateSaveData : IEncryptedSaveData {
  DateSaveData() : DateSaveData(DateTime()) {}  // No day yet.
  explicit DateSaveData(DateTime date) : dateTime(date) {}

  DateTimeSaveData dateTime;

  FIELDS(dateTime)
};

/// Whether the badge of the day's new levels has been seen.
struct NotificationSaveData : IEncryptedSaveData {
  bool seen = false;

  FIELDS(seen)
};

}  // namespace

REGISTER_TYPE(MultiProgressGameMode);

GameModeSaveData MultiProgressGameMode::CreateSaveData() const {
  GameModeSaveData record;
  // Progress is the highest level index handed out: three slots take levels 0, 1 and 2, so it
  // starts at 2.
  record.progress = SlotCount - 1;
  for (int slot = 0; slot < SlotCount; ++slot) record.levelSaves.push_back({.index = slot});
  return record;
}

void MultiProgressGameMode::Initialize() {
  GameModeBase::Initialize();
  // The flag keeps a repeated call from registering the handler twice, and lets Dispose deregister
  // only what was registered.
  if (!std::exchange(_isWatchingDays, true)) EventBus<NewDayEvent>::Register({this, &MultiProgressGameMode::CheckDate});
  CheckDate();
}

void MultiProgressGameMode::Dispose() {
  if (std::exchange(_isWatchingDays, false))
    EventBus<NewDayEvent>::Deregister({this, &MultiProgressGameMode::CheckDate});
  GameModeBase::Dispose();
}

std::vector<int> MultiProgressGameMode::PlayableLevelIndexes() const {
  std::vector<int> indexes;
  for (const LevelSaveData& slot : SaveDataBuffer().levelSaves) indexes.push_back(slot.index);
  return indexes;
}

LevelSaveData& MultiProgressGameMode::Slot(int selectionIndex) const {
  // The index must be that of an existing slot: at() throws for others, and a negative one turns
  // into a huge unsigned value.
  return SaveDataBuffer().levelSaves.at(static_cast<std::size_t>(selectionIndex));
}

int MultiProgressGameMode::GetLastStartedLevelAttempts() const {
  // The start has already counted the current attempt, so it is taken off: a third start gives 2.
  // The floor of 0 covers a slot with no start yet.
  return std::max(Slot(_selectedLevelIndex).attempts - 1, 0);
}

int MultiProgressGameMode::GetAllAttempts() const { return Sum(SaveDataBuffer().levelSaves, &LevelSaveData::attempts); }

bool MultiProgressGameMode::TryPayStartCost(int selectionIndex) {
  if (!TryGetLevel(selectionIndex)) {
    Logger::LogWarning(this, fmt::format("Try pay start cost, selection index {} not found", selectionIndex));
    return false;
  }
  // With one free attempt, a slot at 0 attempts starts free and one at 1 asks the wallet. Attempts
  // rise in SaveLevelStart, so a refused payment uses none up.
  return Slot(selectionIndex).attempts < freeAttempts ||
         WalletExtensions::SpendCurrencyRequest(priceWalletId, priceAmount);
}

void MultiProgressGameMode::SaveLevelStart(int selectionIndex) {
  // GetLastStartedLevelAttempts and TryProgress read this slot later, so it has to be set at every
  // start.
  _selectedLevelIndex = selectionIndex;
  ++Slot(selectionIndex).attempts;
  GameModeBase::SaveLevelStart(selectionIndex);
}

void MultiProgressGameMode::SaveResolve() {
  if (LevelSaveData* goal = CurrentProgressGoalLevel()) {
    // Only the best wave count is kept; the attempt was counted at the start.
    goal->waves = std::max(goal->waves, LastStartedLevelCompletedWaveCount());
  }
  Save();
}

void MultiProgressGameMode::TryProgress() {
  if (!PlayProgressLevel()) return;

  const Level& next = *TryGetLevelByIndex(NextProgressGoalLevelIndex());
  for (const auto& action : unlockLevelActions) action->Invoke(next);
  CreateNewLevelSave(_selectedLevelIndex);
}

void MultiProgressGameMode::CreateNewLevelSave(int slot) {
  ++SaveDataBuffer().progress;
  SaveDataBuffer().OverrideLevelSave(slot, {.index = NextProgressGoalLevelIndex()});
  Save();
}

void MultiProgressGameMode::CheckDate() {
  const DateTime today = TimeService::GetUtcTime().Date();
  const DateTime saved = SaveService::LoadOrCreate<DateSaveData>(Context, DateKey()).dateTime.ParsedDateTime();
  // Three outcomes: a new period refills the slots and stores today; a day no later than the
  // stored one changes nothing; a later day that does not count as new is stored, but the slots
  // stay.
  if (StoredTime::CountNewPeriod(DateKey(), saved, today, std::chrono::days{1})) {
    for (int slot = 0; slot < std::ssize(SaveDataBuffer().levelSaves); ++slot) CreateNewLevelSave(slot);
    // A default record is unseen, which brings the badge back for the new levels.
    SaveService::Save(Context, NotificationKey, NotificationSaveData{});
  } else if (today <= StoredTime::Day(saved)) {
    return;
  }
  // A day that had its events already keeps the ones there are when the clock is moved back to it.
  SaveService::Save(Context, DateKey(), DateSaveData(today));
}

DateTime MultiProgressGameMode::SavedDay() const {
  return StoredTime::Day(SaveService::LoadOrCreate<DateSaveData>(Context, DateKey()).dateTime.ParsedDateTime());
}

// Slots stored on the 5th expire on the 6th.
DateTime MultiProgressGameMode::GetExpiration() const { return SavedDay() + std::chrono::days{1}; }

bool MultiProgressGameMode::NotificationSeen() const {
  return SaveService::LoadOrCreate<NotificationSaveData>(Context, NotificationKey).seen;
}

void MultiProgressGameMode::SetNotificationSeen() {
  // The empty braces initialize the base class; true is the seen flag.
  SaveService::Save(Context, NotificationKey, NotificationSaveData{{}, true});
}

}  // namespace app
