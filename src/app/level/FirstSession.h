#pragma once

#include "app/level/Events.h"
#include "app/services/ServiceField.h"

namespace app {

class IntroCutSceneManager;
class LevelService;

/// Leads the very first start of the game through the intro into a level.
class FirstSession final : public Object {
 public:
  /// False when this is not the first session.
  bool TryHandleFirstSession();
  /// The mode whose first level the first session starts.
  GameModeId StartMode() const { return startWithNightmareLevel ? GameModeId::Tutorial : GameModeId::Main; }

 private:
  void StartInitLevel();

  Ref<IntroCutSceneManager> introCutSceneManager;

  /// Whether the first level is the tutorial mode's, rather than the main mode's.
  bool startWithNightmareLevel = true;
  AppServiceField<LevelService> _levelService;

  FIELDS(Required(introCutSceneManager), startWithNightmareLevel)
};

}  // namespace app
