/*
 * Keeps a single level save, for the newest open level, and moves it on when that level is won. An
 * attempt is counted when a level is resolved, not when it is paid for.
 */
#include "app/level/LinearGameMode.h"

#include <numeric>

#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"

namespace app {

REGISTER_TYPE(LinearGameMode);

GameModeSaveData LinearGameMode::CreateSaveData() const {
  GameModeSaveData record;
  record.levelSaves.emplace_back();
  return record;
}

std::vector<int> LinearGameMode::PlayableLevelIndexes() const {
  // With progress 2 and five levels this gives 0, 1, 2; the cap keeps a progress of 5 from listing
  // a sixth.
  std::vector<int> indexes(std::min(static_cast<std::size_t>(ProgressLevelIndex()) + 1, levels.size()));
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

int LinearGameMode::GetLastStartedLevelAttempts() const {
  const LevelSaveData* goal = CurrentProgressGoalLevel();
  return goal ? goal->attempts : 0;
}

bool LinearGameMode::TryPayStartCost(int selectionIndex) {
  if (!TryGetLevel(selectionIndex)) return false;
  // A price of 0 never reaches the wallet, so a free start cannot fail here.
  if (priceAmount == 0 || WalletExtensions::SpendCurrencyRequest(priceWalletId, priceAmount)) return true;

  WindowExtensions::Open(WindowData(WindowID::GetMoreEnergy, RequestType::Push));
  return false;
}

void LinearGameMode::SaveResolve() {
  if (LevelSaveData* goal = CurrentProgressGoalLevel()) {
    goal->waves = std::max(goal->waves, LastStartedLevelCompletedWaveCount());
    ++goal->attempts;
  }
  Save();
}

void LinearGameMode::TryProgress() {
  if (PlayProgressLevel()) UnlockNextLevel();
}

void LinearGameMode::UnlockNextLevel() {
  const Level* next = NextProgressGoalLevel();
  // At the last level no action runs and the progress stays where it is.
  if (!next) return;

  for (const auto& action : unlockLevelActions) action->Invoke(*next);
  GameModeSaveData& record = SaveDataBuffer();
  ++record.progress;
  record.OverrideLevelSave(0, {.index = record.progress});
  Save();
}

}  // namespace app
