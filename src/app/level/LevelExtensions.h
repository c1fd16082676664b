#pragma once

#include "app/level/LevelService.h"

/// How the rest of the game reaches the levels.
namespace app::LevelExtensions {

/// Null before the first start.
IGameMode* LastStartedGameMode();
const LevelConfig* LastStartedLevelConfig();

/// Inactive before the first start.
LevelState LastStartedLevelState();
bool WonLastPlayedLevel();
int GetSelectedLevelIndex();

/// What the last level paid, summed up; nothing before the first.
RewardDrops GetGainedRewards(std::optional<std::string> idToFilter = {}, std::optional<std::string> tagToFilter = {});
int GetProgressIndex(GameModeId gameModeId);

template <class T = IGameMode>
T* TryGetGameMode(GameModeId gameModeId) {
  return AppServiceField<LevelService>()->TryGetGameMode<T>(gameModeId);
}

const Level* TryGetLevel(GameModeId gameModeId, int selectionIndex);
const LevelConfig* TryGetLevelConfig(GameModeId gameModeId, int selectionIndex);
void TryPayForLevelThenStart(GameModeId gameModeId, int selectionIndex, float delay);

}  // namespace app::LevelExtensions
