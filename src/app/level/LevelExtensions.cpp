/*
 * Gives callers plain functions over the level service, with fallbacks where there is no mode or
 * level to ask. Questions about the last started level all go through LastStartedGameMode, which
 * yields null before the service is initialized or a mode is started. The lookups by mode id, the
 * progress query and the paid start go straight to the service.
 */
#include "app/level/LevelExtensions.h"

namespace app::LevelExtensions {
namespace {

const AppServiceField<LevelService> levelService;

}  // namespace

IGameMode* LastStartedGameMode() {
  return levelService.IsInitialized() ? levelService->LastStartedGameMode() : nullptr;
}

const LevelConfig* LastStartedLevelConfig() {
  const IGameMode* mode = LastStartedGameMode();
  return mode ? mode->GetLastStartedLevelConfig() : nullptr;
}

LevelState LastStartedLevelState() {
  const IGameMode* mode = LastStartedGameMode();
  return mode ? mode->LastStartedLevelState() : LevelState::Inactive;
}

bool WonLastPlayedLevel() {
  const IGameMode* mode = LastStartedGameMode();
  // Having no mode counts as not having won.
  return mode && mode->WasLevelWon();
}

int GetSelectedLevelIndex() {
  const IGameMode* mode = LastStartedGameMode();
  // The fallback 0 is also a valid index, so it does not tell a caller that no mode was started.
  return mode ? mode->GetSelectedLevelIndex() : 0;
}

int GetProgressIndex(GameModeId gameModeId) { return levelService->GetProgressIndex(gameModeId); }

const Level* TryGetLevel(GameModeId gameModeId, int selectionIndex) {
  const IGameMode* mode = levelService->TryGetGameMode(gameModeId);
  return mode ? mode->TryGetLevel(selectionIndex) : nullptr;
}

const LevelConfig* TryGetLevelConfig(GameModeId gameModeId, int selectionIndex) {
  const Level* level = TryGetLevel(gameModeId, selectionIndex);
  return level ? level->levelConfig : nullptr;
}

void TryPayForLevelThenStart(GameModeId gameModeId, int selectionIndex, float delay) {
  levelService->TryPayForLevelThenStart(gameModeId, selectionIndex, delay);
}

RewardDrops GetGainedRewards(std::optional<std::string> idToFilter, std::optional<std::string> tagToFilter) {
  const IGameMode* mode = LastStartedGameMode();
  // Without a mode the result is empty, which reads the same as a level that paid nothing.
  return mode ? mode->GainedRewards(std::move(idToFilter), std::move(tagToFilter)) : RewardDrops{};
}

}  // namespace app::LevelExtensions
