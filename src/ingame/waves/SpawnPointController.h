#pragma once

#include "app/level/Events.h"
#include "ingame/waves/SpawnProcess.h"

namespace ingame {

class WavePreviewController;

/// A place where monsters enter the level. It announces its lane during the build time, and then spawns it.
class SpawnPointController final : public Component {
 public:
  void Initialize(UnitSpawnInstructions unitSpawnInstructions);
  const SpawnLocatorConfig* SpawnLocator() const { return _spawnLocator; }

 private:
  void OnDisable() override;
  void HandleWaveCountDownStarted(const WaveCountDownStartedEvent& event);
  void HandleWaveStart();
  void HandleLevelStateChange(const LevelStateChangedEvent& event);

  Ref<Animator> spawnAnimator;
  Ref<WavePreviewController> previewMarker;
  Ref<GameObject> mainView;
  Ref<GameObject> hiddenView;
  const SpawnLocatorConfig* _spawnLocator = nullptr;
  std::shared_ptr<SpawnProcess> _spawnProcess;

  FIELDS(Required(spawnAnimator), Required(previewMarker), Required(mainView), Apart(Required(hiddenView), mainView))
};

}  // namespace ingame
