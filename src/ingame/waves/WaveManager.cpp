#include "ingame/units/Events.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/Events.h"

namespace ingame {

/// Starts the level's first wave, and tells the wave service what happens in the scene.
class WaveManager final : public Component {
  void OnEnable() override {
    EventBus<ResourceAmountChangedEvent>::Register({this, &WaveManager::HandleResourceAmountChange});
    EventBus<UnitSpawnedEvent>::Register({this, &WaveManager::HandleSpawn});
  }

  void OnDisable() override {
    EventBus<ResourceAmountChangedEvent>::Deregister({this, &WaveManager::HandleResourceAmountChange});
    EventBus<UnitSpawnedEvent>::Deregister({this, &WaveManager::HandleSpawn});
  }

  void OnStart() override { _waveService->StartFirstWave(); }
  void HandleSpawn(const UnitSpawnedEvent& event) { _waveService->HandleUnitSpawn(*event.Unit); }

  void HandleResourceAmountChange(const ResourceAmountChangedEvent& event) {
    _waveService->HandleResourceAmountChange(event.ChangeType);
  }

  InGameServiceField<WaveService> _waveService;
};

REGISTER_TYPE(WaveManager);
// It starts the first wave and hears each spawn: without it a level never ends.
REQUIRE_IN_SCENE("scenes/ingame", "Level Flow", WaveManager);

}  // namespace ingame
