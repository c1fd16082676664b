/*
 * Carries a game mode's level from start to end and keeps the mode's save record in a buffer that
 * is loaded on first use. SetLastStartedLevel chooses the level, OnInGameLoaded starts play and
 * its end conditions, LevelWon, LevelFail or AbortLevel resolves it, and OnExitLevel makes it
 * inactive again. These steps share _canEnd, which lets only the first end through. The free
 * functions at the top serve content checks against a mode's levels.
 */
#include "app/level/GameModeBase.h"

#include "app/ids/IdContainer.h"
#include "app/ids/ValueContainers.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelTracking.h"
#include "app/sound/SoundService.h"
#include "ingame/ui/Events.h"
#include "ingame/waves/WaveService.h"
#include "sdk/logger/Logger.h"
#include "sdk/time/TimeService.h"

namespace app {

FOLDER_HOLDS("config/game-modes", GameModeBase);

void CheckReachedInMode(const Object& part) {
  const auto* reached = dynamic_cast<const IReachedInMode*>(&part);
  if (!reached) return;
  if (const GameModeBase* found = LoadedGameMode(reached->ReachedModeId())) reached->CheckReach(*found);
}

const GameModeBase* LoadedGameMode(GameModeId id) {
  const GameModeBase* found = nullptr;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* mode = dynamic_cast<const GameModeBase*>(asset);
    if (!mode || &mode->Original() != mode || mode->GetGameModeId() != id) continue;
    // Two modes of one id are refused where the second was given it, and which one is meant is not known.
    if (found) return nullptr;
    found = mode;
  }
  return found;
}

void RefusePastLastLevel(const GameModeBase& mode, const int& levelIndex, std::string_view field) {
  // Converting before the subtraction makes an empty list give -1, so every index is refused,
  // where an unsigned size would wrap round. The index comes by reference because its address is
  // what RefuseValue is given.
  const auto last = static_cast<double>(mode.Levels().size()) - 1;
  if (levelIndex >= 0 && levelIndex <= last) return;
  Assets::RefuseValue(&levelIndex, field,
                      fmt::format("{}; the levels of {} count from 0, and play comes no further than the last",
                                  OutOfBounds(levelIndex, 0, last), mode.Path()));
}

int MostWaves(const GameModeBase& mode) {
  int most = 0;
  for (const Level* level : mode.Levels()) {
    if (level && level->levelConfig) most = std::max(most, level->levelConfig->TotalWaveCount());
  }
  return most;
}

void GameModeSaveData::OverrideLevelSave(int levelSaveIndex, LevelSaveData levelSave) {
  // With three entries, index 1 replaces the second and index 5 the third. An empty list has no
  // entry to replace, and at() throws.
  levelSaves.at(std::min(levelSaves.size() - 1, static_cast<std::size_t>(levelSaveIndex))) = levelSave;
}

// The buffer is mutable so that const getters can load it. The reference points into the buffer,
// so it must not be kept past Dispose.
GameModeSaveData& GameModeBase::SaveDataBuffer() const {
  if (!_saveDataBuffer) _saveDataBuffer = LoadOrCreateSaveData();
  return *_saveDataBuffer;
}

GameModeSaveData GameModeBase::LoadOrCreateSaveData() const {
  const std::string key = EnumName(gameModeId);
  if (auto stored = SaveService::TryLoad<GameModeSaveData>(SafeSaveDataContext::GameMode, key)) {
    // A negative stored progress is raised to 0 in the returned copy only; the stored record keeps
    // it until the next Save.
    stored->progress = std::max(stored->progress, 0);
    return *stored;
  }

  const GameModeSaveData created = CreateSaveData();
  SaveService::Save(SafeSaveDataContext::GameMode, key, created);
  return created;
}

void GameModeBase::Save() const {
  SaveService::Save(SafeSaveDataContext::GameMode, EnumName(gameModeId), SaveDataBuffer());
}

// The pointer leads into the buffer, so changes through it reach the next Save. It must not be
// kept across LoadSaveDataBuffer or Dispose, which replace or drop the entries.
LevelSaveData* GameModeBase::CurrentProgressGoalLevel() const {
  std::vector<LevelSaveData>& saves = SaveDataBuffer().levelSaves;
  const auto found = std::ranges::find(saves, LastStartedLevelIndex(), &LevelSaveData::index);
  return found != saves.end() ? &*found : nullptr;
}

const Level* GameModeBase::TryGetLevelByIndex(int levelIndex) const {
  return levelIndex >= 0 && levelIndex < std::ssize(levels) ? levels[static_cast<std::size_t>(levelIndex)] : nullptr;
}

// Goes from selection index to level index: if the playable levels are {2, 5}, selection 1 gives
// the level at position 5. TryGetSelectionIndex goes the other way, from 5 to 1.
const Level* GameModeBase::TryGetLevel(int selectionIndex) const {
  const std::vector<int> playable = PlayableLevelIndexes();
  if (selectionIndex < 0 || selectionIndex >= std::ssize(playable)) return nullptr;
  return TryGetLevelByIndex(playable[static_cast<std::size_t>(selectionIndex)]);
}

std::optional<int> GameModeBase::TryGetSelectionIndex(int levelIndex) const {
  const std::vector<int> playable = PlayableLevelIndexes();
  const auto found = std::ranges::find(playable, levelIndex);
  if (found == playable.end()) return std::nullopt;
  return static_cast<int>(found - playable.begin());
}

const LevelConfig* GameModeBase::GetLastStartedLevelConfig() const {
  return _lastStartedLevel ? _lastStartedLevel->levelConfig : nullptr;
}

bool GameModeBase::IsReplay() const {
  const LevelSaveData* goal = CurrentProgressGoalLevel();
  // A level that the record does not track counts as a replay, just as one with an earlier attempt
  // does.
  return !goal || goal->attempts > 0;
}

bool GameModeBase::GetReachedWaveAlready(int wave) const {
  const LevelSaveData* goal = CurrentProgressGoalLevel();
  return !goal || goal->waves >= wave;
}

void GameModeBase::Dispose() {
  _lastStartedLevel = nullptr;
  _levelFailReason.clear();
  _saveDataBuffer.reset();
}

std::vector<const ILevelAction*> GameModeBase::Actions() const {
  std::vector<const ILevelAction*> actions;
  const auto add = [&](const auto& list) {
    for (const auto& action : list) {
      if (action) actions.push_back(action.get());
    }
  };
  add(unlockGameModeActions);
  add(levelLoadedActions);
  add(levelResolvedActions);
  add(unlockLevelActions);
  for (const Level* level : levels) {
    if (level) add(level->levelResolvedActions);
  }
  return actions;
}

bool GameModeBase::TryUnlock() {
  LoadSaveDataBuffer();
  if (IsUnlocked()) return false;

  // The unlock is saved before the actions run, so they already see the mode as unlocked, and a
  // later call returns false without running them again.
  SaveDataBuffer().isUnlocked = true;
  Save();
  for (const auto& action : unlockGameModeActions) action->Invoke(*levels.at(0));
  Initialize();
  return true;
}

void GameModeBase::OnLoaded() {
  for (const auto& condition : levelLostConditions) condition->Check();
}

bool GameModeBase::CanPlay(int selectionIndex) const {
  // CanEndLevel stands last so that its messages are logged only for an unlocked mode and an
  // existing level. Missing lose conditions only warn; missing win conditions forbid play.
  return IsUnlocked() && TryGetLevel(selectionIndex) && CanEndLevel();
}

bool GameModeBase::CanEndLevel() const {
  if (levelWonConditions.empty()) {
    Logger::LogError(this, "Impossible to Win Level Add LevelWonCondition for Game Mode!");
  }
  if (levelLostConditions.empty()) {
    Logger::LogWarning(this, "Impossible to Lose Level Add LevelLostCondition for Game Mode!");
  }
  return !levelWonConditions.empty();
}

void GameModeBase::SetLastStartedLevel(int selectionIndex) {
  _lastStartedLevel = TryGetLevel(selectionIndex);
  ChangeState(LevelState::Inactive);
  SaveLevelStart(selectionIndex);
}

void GameModeBase::SaveLevelStart(int selectionIndex) {
  // The record keeps the level index, not the selection index, so it stays valid when the set of
  // playable levels changes. A selection out of range throws.
  SaveDataBuffer().lastStartedLevelIndex = PlayableLevelIndexes().at(static_cast<std::size_t>(selectionIndex));
  Save();
}

// Needs a level set by SetLastStartedLevel, since the loaded actions dereference it. The rewards
// buffer is emptied before those actions run, so nothing from the last level is left in it.
void GameModeBase::OnInGameLoaded() {
  _wasLevelWon = false;
  LoadSaveDataBuffer();
  EventBus<GainedIngameRewardsEvent>::Register({this, &GameModeBase::KeepGainedRewards});
  _gainedRewardDropsBuffer.emplace();
  _soundService->PlayUniqueSound(backgroundMusicId);
  for (const auto& action : levelLoadedActions) action->Invoke(*_lastStartedLevel);
  ChangeState(LevelState::Playing);

  // Set before the conditions are initialized, because LevelWon and LevelFail ignore an end
  // reported while it is false.
  _canEnd = true;
  for (const auto& condition : levelWonConditions) condition->Initialize(*this);
  for (const auto& condition : levelLostConditions) condition->Initialize(*this);
}

void GameModeBase::OnExitLevel() {
  // Does nothing after a resolved level; when a level is left unresolved, this is where its
  // conditions are disposed.
  DiscardOtherEndConditions();
  ChangeState(LevelState::Inactive);
  EventBus<GainedIngameRewardsEvent>::Deregister({this, &GameModeBase::KeepGainedRewards});
  _soundService->StopSound(backgroundMusicId, /*fade=*/true);
}

RewardDrops GameModeBase::GainedRewards(std::optional<std::string> idToFilter,
                                        std::optional<std::string> tagToFilter) const {
  if (!_gainedRewardDropsBuffer) {
    Logger::LogWarning(this, "No gained Rewards were put into the buffer");
    return {};
  }
  return RewardBufferExtensions::SummarizeGainedRewards(*_gainedRewardDropsBuffer, _completedWaveCount,
                                                        {std::move(idToFilter), std::move(tagToFilter), true});
}

void GameModeBase::LevelWon() {
  if (!_canEnd) return;

  const int waveCount = GetLastStartedLevelConfig()->TotalWaveCount();
  // Set before OnLevelResolved so that SaveResolve and the resolve actions can already read the
  // win.
  _wasLevelWon = true;
  OnLevelResolved(waveCount);
  ChangeState(LevelState::LevelWon);
  TryProgress();
  LevelTracking::TrackLevelWon(waveCount);
  EventBus<ProgressLevelEvent>::Raise({gameModeId, LastStartedLevelIndex()});
}

void GameModeBase::LevelFail(std::string_view reason) {
  if (_canEnd) Lose(LevelState::LevelFailed, reason);
}

void GameModeBase::AbortLevel() {
  if (!_canEnd) return;
  Lose(LevelState::Abort, IdContainer::Level::LevelFailReason::Abort);
  EventBus<ingame::InGameUiWindowRequestEvent>::Raise({ingame::IngameWindowId::InGameLevelLostWindow});
}

void GameModeBase::Lose(LevelState state, std::string_view reason) {
  // Goes first because it stores the completed wave count that the tracking call below reads. The
  // reason is set before the state changes, so listeners can read it.
  OnLevelResolved(InGameServiceField<ingame::WaveService>()->CompletedWaveCount());
  _levelFailReason = reason;
  ChangeState(state);
  LevelTracking::TrackLevelLost(state, reason, _completedWaveCount);
}

void GameModeBase::OnLevelResolved(int completedWaveCount) {
  // Clearing _canEnd first means that nothing done by the save or the actions below can end the
  // level a second time.
  DiscardOtherEndConditions();
  TimeService::StopLevelDurationTimer();
  // SaveResolve takes no arguments, so the count must be stored before it is called.
  _completedWaveCount = completedWaveCount;
  SaveResolve();
  _lastStartedLevel->OnResolved();
  for (const auto& action : levelResolvedActions) action->Invoke(*_lastStartedLevel);
}

void GameModeBase::DiscardOtherEndConditions() {
  // The exchange lets only the first call after a start dispose the conditions; OnExitLevel calls
  // this again after a win or loss.
  if (!std::exchange(_canEnd, false)) return;
  for (const auto& condition : levelWonConditions) condition->Dispose();
  for (const auto& condition : levelLostConditions) condition->Dispose();
}

void GameModeBase::ChangeState(LevelState state) {
  // Stored before the event is raised, so a listener that asks LastStartedLevelState gets the new
  // state.
  _lastStartedLevelState = state;
  EventBus<LevelStateChangedEvent>::Raise({state});
}

}  // namespace app
