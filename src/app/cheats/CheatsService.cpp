/*
 * Gives developers time control from the keyboard and puts the cheat options into the console. The
 * service's Initialize builds the config's option container, registers it beside the main one, and
 * creates a game object whose listener polls the keys on each update. Window and level events
 * switch that polling on and off through one flag. Other code asks the static queries, which read
 * the same config that the console edits.
 */
#include "app/cheats/CheatsService.h"

#include "app/cheats/Cheats.h"
#include "app/cheats/ConsoleOptions.h"
#include "app/ids/IdContainer.h"
#include "app/level/Events.h"
#include "app/services/ServiceField.h"
#include "engine/input/Input.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "sdk/core/Core.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

const AppServiceField<CheatsService> cheatsService;

}  // namespace

/// In a level, F speeds time up while it is held, and the left Shift slows it down.
class CheatsInputListener final : public Component {
  void OnEnable() override {
    EventBus<ingame::InGameUiWindowOpenedEvent>::Register({this, &CheatsInputListener::StopListening});
    EventBus<ingame::InGameUiWindowClosedEvent>::Register({this, &CheatsInputListener::StartListening});
    EventBus<LevelStateChangedEvent>::Register({this, &CheatsInputListener::StartListening});
  }

  void OnDisable() override {
    EventBus<ingame::InGameUiWindowOpenedEvent>::Deregister({this, &CheatsInputListener::StopListening});
    EventBus<ingame::InGameUiWindowClosedEvent>::Deregister({this, &CheatsInputListener::StartListening});
    EventBus<LevelStateChangedEvent>::Deregister({this, &CheatsInputListener::StartListening});
  }

  void OnUpdate() override {
    if (!_canListen || Scenes::Active().Name() != IdContainer::SceneNames::InGameScene) return;

    const bool isFree = !_inGameUiService->HasActiveModalUiWindow();
    // The previous frame's state lets the release be noticed once. Without it, RestoreTimeScale
    // would run on each idle frame and overwrite a time scale set elsewhere.
    const bool wasAltered = _isTimeAlteredByCheats;
    _isTimeAlteredByCheats = isFree && (Input::IsHeld(Key::F) || Input::IsHeld(Key::LeftShift));
    if (_isTimeAlteredByCheats) {
      // F wins when both keys are held.
      Input::IsHeld(Key::F) ? Cheats::FastForward() : Cheats::SlowMo();
    } else if (wasAltered) {
      Cheats::RestoreTimeScale();
    }
  }

  void StartListening() { _canListen = true; }
  void StopListening() { _canListen = false; }

  bool _canListen = true;
  bool _isTimeAlteredByCheats = false;
  InGameServiceField<ingame::InGameUiService> _inGameUiService;
};

REGISTER_TYPE(CheatsService, CheatsConfig);

bool CheatsService::CanUseCheats() { return Core::CheatsEnabled() && !Application::IsQuitting(); }

bool CheatsService::IsShowAllRangeCirclesActive() {
  return cheatsService.IsInitialized() && cheatsService->cheatsConfig->isShowAllRangedCirclesActive;
}

bool CheatsService::InstantBuildActive() {
  return cheatsService.IsInitialized() && cheatsService->cheatsConfig->instantBuildActive;
}

void CheatsService::Initialize() {
  // The exchange clears the reference as the object is destroyed, so a later Initialize with
  // cheats enabled creates a new listener.
  if (!Core::CheatsEnabled()) return Destroy(std::exchange(_inputListener, nullptr));

  _configOptions = MakeShared<CheatsConfigOptions>(*cheatsConfig);
  DeveloperConsole::AddOptionContainer(TolvenmarkCheats::Instance());
  DeveloperConsole::AddOptionContainer(*_configOptions);
  Logger::Log(this, "Cheats are initialized");

  // A repeated Initialize keeps the listener it has, as a second one would poll the same keys.
  if (_inputListener) return;
  _inputListener = &GameObject::Create("Cheat Input Listener");
  _inputListener->AddComponent<CheatsInputListener>();
}

}  // namespace app
