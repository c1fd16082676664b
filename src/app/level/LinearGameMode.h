#pragma once

#include "app/ids/Names.h"
#include "app/level/GameModeBase.h"

namespace app {

/// Levels that are played one after another, each start at a fixed price. Winning the newest opens the next, and the
/// record tracks only that one.
class LinearGameMode final : public GameModeBase, public IPricesStart {
 public:
  const std::string& StartPriceWalletId() const override { return priceWalletId; }
  const int& StartPriceAmount() const override { return priceAmount; }
  bool OverrideItems() const override { return false; }
  bool OverrideTowerLevelUp() const override { return false; }
  int AllBuildingsAtLevel() const override { return 25; }
  std::vector<int> PlayableLevelIndexes() const override;
  int GetLastStartedLevelAttempts() const override;

  /// Opens the window for more energy when the price is too high.
  bool TryPayStartCost(int selectionIndex) override;

  const std::string& PriceWalletId() const { return priceWalletId; }
  int PriceAmount() const { return priceAmount; }

  /// Null at the last level.
  const Level* NextProgressGoalLevel() const { return TryGetLevelByIndex(ProgressLevelIndex() + 1); }
  void UnlockNextLevel();

 private:
  GameModeSaveData CreateSaveData() const override;
  void SaveResolve() override;
  void TryProgress() override;

  CurrencyName priceWalletId;
  int priceAmount = 0;

  FIELDS_WITH(GameModeBase, priceWalletId, Within(priceAmount, 0, MaxAmount))
};

}  // namespace app
