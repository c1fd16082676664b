#pragma once

#include "app/level/LevelDataContainer.h"
#include "app/services/ServiceField.h"

namespace app {

class LevelService;

/// Keeps the one record of an unfinished level, from which that level can be resumed.
class LevelDataService final : public BaseService, public IAppService {
 public:
  static constexpr char Key[] = "Level_Data";

  /// The stored record, whichever level wrote it. One that is damaged or names no real wave is deleted.
  std::optional<LevelDataContainer> TryLoadLevelData() const;

  /// What the last started level begins with: the stored record if it is that level's, or else its starting state.
  std::optional<LevelDataContainer> TryLoadStartingState() const;

  /// Stores the running level's state, with the mode, the level and the resume count filled in. The first level of a
  /// mode is stored only by force.
  void Save(LevelDataContainer state);
  void ForceSave(LevelDataContainer state);

  /// Does nothing in debug mode.
  void ClearSaveData();
  void ForceClearSaveData();

  /// Deletes a record whose resumes are used up, or whose level the mode no longer offers.
  bool CanResumeLevel();
  void OnResumeAccepted();

 private:
  void Dispose() override { _resumeCount = 0; }
  void Store(LevelDataContainer state, int resumeCount) const;

  int resumeGameCountLimit = 1;
  bool debugMode = false;
  int _resumeCount = 0;
  AppServiceField<LevelService> _levelService;

  FIELDS_WITH(BaseService, Within(resumeGameCountLimit, 0, 100), debugMode)
};

}  // namespace app
