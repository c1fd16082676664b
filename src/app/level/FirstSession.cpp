/*
 * On a first session, plays the intro with a callback that unlocks the starting mode and then
 * starts the level at selection index 0.
 */
#include "app/level/FirstSession.h"

#include "app/intro/IntroCutSceneManager.h"
#include "app/level/LevelService.h"

namespace app {

bool FirstSession::TryHandleFirstSession() {
  if (!_levelService->IsFirstSession()) return false;
  introCutSceneManager->StartCutScene({this, &FirstSession::StartInitLevel});
  return true;
}

void FirstSession::StartInitLevel() {
  const GameModeId mode = StartMode();
  _levelService->TryUnlockGameMode(mode);
  _levelService->StartLevel(mode, 0);
}

}  // namespace app
