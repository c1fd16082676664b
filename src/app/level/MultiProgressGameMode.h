#pragma once

#include "app/ids/Names.h"
#include "app/level/GameModeBase.h"
#include "app/wallet/Currencies.h"

namespace app {

/// The daily events: a few slots, refilled from a rotation of the levels on each new day and after a win. A selection
/// index is a slot.
class MultiProgressGameMode final : public GameModeBase, public IPricesStart {
 public:
  const std::string& StartPriceWalletId() const override { return priceWalletId; }
  const int& StartPriceAmount() const override { return priceAmount; }
  bool OverrideItems() const override { return true; }
  bool OverrideTowerLevelUp() const override { return true; }
  int AllBuildingsAtLevel() const override { return 1; }
  std::vector<int> PlayableLevelIndexes() const override;
  int GetSelectedLevelIndex() const override { return _selectedLevelIndex; }

  /// The slot's starts before the running one.
  int GetLastStartedLevelAttempts() const override;

  void Initialize() override;
  void Dispose() override;

  /// A slot's first starts are free.
  bool TryPayStartCost(int selectionIndex) override;
  int FreeAttempts() const { return freeAttempts; }
  CurrencyAmountData PlayPrice() const { return {priceWalletId, priceAmount}; }
  int GetAllAttempts() const;

  /// When the present slots make way for new ones.
  DateTime GetExpiration() const;
  bool NotificationSeen() const;
  void SetNotificationSeen();

 private:
  GameModeSaveData CreateSaveData() const override;
  void SaveLevelStart(int selectionIndex) override;
  void SaveResolve() override;
  void TryProgress() override;

  LevelSaveData& Slot(int selectionIndex) const;
  void CheckDate();
  void CreateNewLevelSave(int slot);
  int NextProgressGoalLevelIndex() const { return ProgressLevelIndex() % static_cast<int>(levels.size()); }
  std::string DateKey() const { return EnumName(gameModeId) + "_Day"; }
  DateTime SavedDay() const;

  int freeAttempts = 1;
  CurrencyName priceWalletId;
  int priceAmount = 0;
  int _selectedLevelIndex = 0;
  bool _isWatchingDays = false;

  FIELDS_WITH(GameModeBase, Within(freeAttempts, 0, 1000), priceWalletId, Within(priceAmount, 0, MaxAmount))
};

}  // namespace app
