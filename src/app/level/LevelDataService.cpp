/*
 * Stores, checks and deletes the single saved record of an unfinished level. Every read goes
 * through TryLoadLevelData, which drops a record that no longer fits the content. The resume count
 * lives both in the record and in _resumeCount: accepting a resume raises both, and later saves
 * write the member back, so saving again does not renew the allowance.
 */
#include "app/level/LevelDataService.h"

#include "app/ids/ValueContainers.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelService.h"

namespace app {
namespace {

constexpr int FirstLevelToSave = 1;
constexpr const char* Context = UnsafeSaveDataContext::UnfinishedLevel;

bool NamesRealWave(const LevelDataContainer& record, const LevelService& levels) {
  const auto* mode = levels.TryGetGameMode<IGameMode>(record.gameMode);
  const Level* level = mode ? mode->TryGetLevelByIndex(record.levelIndex) : nullptr;
  // Waves count from 1, so a record left at the default waveNumber 0 is refused too.
  return level && level->levelConfig->TryGetWaveByNr(record.waveNumber);
}

}  // namespace

REGISTER_TYPE(LevelDataService);

std::optional<LevelDataContainer> LevelDataService::TryLoadLevelData() const {
  if (!SaveService::DoesKeyExist(Context, Key)) return std::nullopt;

  std::optional<LevelDataContainer> record = SaveService::TryLoad<LevelDataContainer>(Context, Key);
  if (record && NamesRealWave(*record, *_levelService)) return record;
  SaveService::Delete(Context, Key);
  return std::nullopt;
}

std::optional<LevelDataContainer> LevelDataService::TryLoadStartingState() const {
  const IGameMode* mode = _levelService->LastStartedGameMode();
  if (!mode) return std::nullopt;

  std::optional<LevelDataContainer> record = TryLoadLevelData();
  const bool isOwn =
      record && record->gameMode == mode->GetGameModeId() && record->levelIndex == mode->LastStartedLevelIndex();
  // A record of another level is passed over here but stays stored.
  return isOwn ? record : mode->GetLastStartedLevelConfig()->overrideSaveData;
}

void LevelDataService::Save(LevelDataContainer state) {
  // Level positions count from 0, so position 0 is skipped and 1 is the first stored. A mode must
  // have been started before this call.
  if (_levelService->LastStartedGameMode()->LastStartedLevelIndex() < FirstLevelToSave) return;
  Store(std::move(state), _resumeCount);
}

// Writes a resume count of 0 but leaves _resumeCount as it is.
void LevelDataService::ForceSave(LevelDataContainer state) { Store(std::move(state), 0); }

void LevelDataService::Store(LevelDataContainer state, int resumeCount) const {
  const IGameMode& mode = *_levelService->LastStartedGameMode();
  state.gameMode = mode.GetGameModeId();
  state.levelIndex = mode.LastStartedLevelIndex();
  state.resumeCount = resumeCount;
  SaveService::Save(Context, Key, state);
}

void LevelDataService::ClearSaveData() {
  if (!debugMode) ForceClearSaveData();
}

void LevelDataService::ForceClearSaveData() {
  SaveService::Delete(Context, Key);
  _resumeCount = 0;
}

bool LevelDataService::CanResumeLevel() {
  const std::optional<LevelDataContainer> record = TryLoadLevelData();
  if (!record) return false;

  const bool isOffered =
      _levelService->TryGetGameMode(record->gameMode)->TryGetSelectionIndex(record->levelIndex).has_value();
  // With a limit of 1, a count of 0 may resume; accepting makes it 1, and the next time the record
  // is deleted.
  if (isOffered && record->resumeCount < resumeGameCountLimit) return true;
  ForceClearSaveData();
  return false;
}

void LevelDataService::OnResumeAccepted() {
  std::optional<LevelDataContainer> record = TryLoadLevelData();
  if (!record) return;

  _resumeCount = ++record->resumeCount;
  SaveService::Save(Context, Key, *record);
}

}  // namespace app
