#pragma once

#include "app/items/ItemConfigs.h"
#include "app/level/Events.h"
#include "app/level/Level.h"
#include "app/reward_drops/RewardDropData.h"
#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "sdk/save/SaveService.h"

namespace app {

class SoundService;

/// The saved progress of one level.
struct LevelSaveData {
  int index = 0;

  /// The most waves completed in one attempt.
  int waves = 0;
  int attempts = 0;

  FIELDS(index, waves, attempts)
};

/// The saved progress of one game mode.
struct GameModeSaveData : IEncryptedSaveData {
  /// An index past the end replaces the last entry.
  void OverrideLevelSave(int levelSaveIndex, LevelSaveData levelSave);

  bool isUnlocked = false;
  int lastStartedLevelIndex = 0;
  int progress = 0;
  std::vector<LevelSaveData> levelSaves;

  FIELDS(isUnlocked, lastStartedLevelIndex, progress, levelSaves)
};

class GameModeBase;

/// Something that waits for play to come so far in one game mode: a level's number, or the waves won in one. A class
/// that does declares it, and content-check hands it that mode to refuse, where it is written, a number that the
/// mode's levels cannot reach.
struct IReachedInMode {
  virtual ~IReachedInMode() = default;
  virtual GameModeId ReachedModeId() const = 0;

  /// Throws through Assets::RefuseValue for a number that `mode`'s levels cannot reach.
  virtual void CheckReach(const GameModeBase& mode) const = 0;
};

/// Has a part that waits for play in a mode check that play can come so far, against the loaded game mode of its id.
/// Nothing else is checked, nor an id that no mode has or that two have.
void CheckReachedInMode(const Object& part);

/// The loaded game mode of an id, for a check; null for an id that no mode has or that two have.
const GameModeBase* LoadedGameMode(GameModeId id);

/// Refuses, at its field, a level's index that counts from 0 and lies past the mode's last level, which play never
/// reaches.
void RefusePastLastLevel(const GameModeBase& mode, const int& levelIndex, std::string_view field);

/// The most waves that one of the mode's levels has.
int MostWaves(const GameModeBase& mode);

/// A price paid for every start of a level. content-check refuses an amount that the wallet cannot come to hold by
/// play, such as more energy than its refills give.
struct IPricesStart {
  virtual ~IPricesStart() = default;
  virtual const std::string& StartPriceWalletId() const = 0;
  virtual const int& StartPriceAmount() const = 0;
};

/// A list of levels with the rules by which they start, end and unlock one another. A level index is a position in
/// that list; a selection index is a position in PlayableLevelIndexes.
class GameModeBase : public Asset, public ILevelWonHandler, public ILevelFailHandler {
 public:
  void OnLoaded() override;
  GameModeId GetGameModeId() const { return gameModeId; }
  const GameModeId* GameModeIdField() const { return &gameModeId; }
  const std::vector<const Level*>& Levels() const { return levels; }
  const std::vector<std::shared_ptr<ILevelUnlockedAction>>& UnlockLevelActions() const { return unlockLevelActions; }
  /// Every action of the mode and of its levels, in the order written.
  std::vector<const ILevelAction*> Actions() const;
  float GlobalBuildTime() const { return globalBuildTime; }
  virtual bool OverrideItems() const = 0;
  const std::vector<OverrideItem>& OverrideItemsList() const { return overrideItemsList; }
  virtual bool OverrideTowerLevelUp() const = 0;
  virtual int AllBuildingsAtLevel() const = 0;

  GameModeSaveData& SaveDataBuffer() const;
  void LoadSaveDataBuffer() { _saveDataBuffer = LoadOrCreateSaveData(); }
  bool IsUnlocked() const { return SaveDataBuffer().isUnlocked; }
  int ProgressLevelIndex() const { return SaveDataBuffer().progress; }
  virtual std::vector<int> PlayableLevelIndexes() const = 0;
  const Level* TryGetLevel(int selectionIndex) const;
  const Level* TryGetLevelByIndex(int levelIndex) const;
  std::optional<int> TryGetSelectionIndex(int levelIndex) const;

  const Level* LastStartedLevel() const { return _lastStartedLevel; }
  const LevelConfig* GetLastStartedLevelConfig() const;
  int LastStartedLevelIndex() const { return SaveDataBuffer().lastStartedLevelIndex; }
  virtual int GetSelectedLevelIndex() const { return LastStartedLevelIndex(); }
  virtual int GetLastStartedLevelAttempts() const = 0;
  LevelState LastStartedLevelState() const { return _lastStartedLevelState; }
  int LastStartedLevelCompletedWaveCount() const { return _completedWaveCount; }
  const std::string& LevelFailReason() const { return _levelFailReason; }
  bool WasLevelWon() const { return _wasLevelWon; }
  bool PlayProgressLevel() const { return CurrentProgressGoalLevel() != nullptr; }
  bool IsReplay() const;
  bool GetReachedWaveAlready(int wave) const;

  /// What the last level paid, summed up.
  RewardDrops GainedRewards(std::optional<std::string> idToFilter = {},
                            std::optional<std::string> tagToFilter = {}) const;

  virtual void Initialize() { _wasLevelWon = false; }
  virtual void Dispose();
  bool TryUnlock();
  bool CanPlay(int selectionIndex) const;
  virtual bool TryPayStartCost(int selectionIndex) = 0;
  void SetLastStartedLevel(int selectionIndex);
  void OnInGameLoaded();
  void OnExitLevel();

  /// Only the first end of a level counts.
  void LevelWon() override;
  void LevelFail(std::string_view reason) override;
  void AbortLevel();

 protected:
  /// The record's entry for the last started level, if it tracks that one.
  LevelSaveData* CurrentProgressGoalLevel() const;
  GameModeSaveData LoadOrCreateSaveData() const;
  void Save() const;

  virtual GameModeSaveData CreateSaveData() const = 0;
  virtual void SaveLevelStart(int selectionIndex);
  virtual void SaveResolve() = 0;
  virtual void TryProgress() = 0;

  GameModeId gameModeId = GameModeId::None;
  std::vector<const Level*> levels;
  std::vector<std::shared_ptr<ILevelUnlockedAction>> unlockLevelActions;

 private:
  bool CanEndLevel() const;
  void ChangeState(LevelState state);
  void Lose(LevelState state, std::string_view reason);
  void OnLevelResolved(int completedWaveCount);
  void DiscardOtherEndConditions();
  void KeepGainedRewards(const GainedIngameRewardsEvent& event) { _gainedRewardDropsBuffer = event.Rewards; }

  std::vector<std::shared_ptr<IGameModeUnlockAction>> unlockGameModeActions;
  std::vector<std::shared_ptr<ILevelLoadedAction>> levelLoadedActions;
  std::vector<std::shared_ptr<ILevelResolvedAction>> levelResolvedActions;
  std::vector<std::shared_ptr<ILevelWonCondition>> levelWonConditions;
  std::vector<std::shared_ptr<ILevelFailedCondition>> levelLostConditions;
  std::vector<OverrideItem> overrideItemsList;
  MusicId backgroundMusicId;

  /// Added to every wave's countdown.
  float globalBuildTime = 0.f;

  const Level* _lastStartedLevel = nullptr;
  LevelState _lastStartedLevelState = LevelState::Inactive;
  std::string _levelFailReason;
  int _completedWaveCount = 0;
  bool _wasLevelWon = false;
  bool _canEnd = false;
  std::optional<RewardDrops> _gainedRewardDropsBuffer;
  mutable std::optional<GameModeSaveData> _saveDataBuffer;
  AppServiceField<SoundService> _soundService;

  // Each action runs once for every entry: a second copy of one would do it twice.
  FIELDS(gameModeId, Distinct(unlockGameModeActions), Distinct(Required(levels), "levelConfig"),
         Distinct(levelResolvedActions), backgroundMusicId, Distinct(levelLoadedActions), Required(levelWonConditions),
         Distinct(Required(levelLostConditions), "unitCategoryId"), Distinct(unlockLevelActions),
         Within(globalBuildTime, 0, 86400), overrideItemsList)
};

using IGameMode = GameModeBase;

}  // namespace app
