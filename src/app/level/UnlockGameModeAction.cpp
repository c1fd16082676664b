#include "app/level/LevelService.h"

namespace app {

/// Opens another game mode once a level has ended.
class UnlockGameModeAction final : public Object, public ILevelResolvedAction {
  void Invoke(const Level&) override { _levelService->TryUnlockGameMode(gameModeId); }

  GameModeId gameModeId = GameModeId::None;
  AppServiceField<LevelService> _levelService;

  FIELDS(gameModeId)
};

REGISTER_TYPE(UnlockGameModeAction);

}  // namespace app
