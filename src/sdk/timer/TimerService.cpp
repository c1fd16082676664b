#include "sdk/timer/TimerService.h"

#include "engine/core/Log.h"

namespace sdk {

/// Whether timers start as soon as they are made.
class GlobalTimerSettings final : public Asset {
 public:
  bool autoStartTimers = false;

  FIELDS(autoStartTimers)
};

REGISTER_TYPE(GlobalTimerSettings);

/// Ticks every timer each frame.
class TimerTicker final : public Component {
  void OnUpdate() override { TimerService::TickTimers(); }
};

namespace {

const std::string SettingsResourceName = "config/sdk/timer-utility-global-settings";

Ref<TimerTicker> ticker;

std::vector<std::shared_ptr<Timer>>& Timers() {
  static auto* timers = new std::vector<std::shared_ptr<Timer>>;
  return *timers;
}

void ValidateTimerTicker() {
  if (ticker || Application::IsQuitting()) return;
  GameObject& object = GameObject::Create("TimerTicker");
  Scenes::KeepAcrossScenes(object);
  ticker = &object.AddComponent<TimerTicker>();
}

}  // namespace

// The game may run without it, but content relies on its countdowns running from the moment they are made.
OPENS_BY_PATH(SettingsResourceName, GlobalTimerSettings);

void TimerService::RegisterTimer(Timer& timer) {
  ValidateTimerTicker();
  timer._isLeaving = false;
  if (!std::exchange(timer._isRegistered, true)) Timers().push_back(timer.shared_from_this());
}

void TimerService::UnregisterTimer(Timer& timer) { timer._isLeaving = true; }

void TimerService::StopSceneSpecificTimers() {
  for (const auto& timer : std::vector(Timers())) timer->StopOnSceneChange();
}

const std::vector<std::shared_ptr<Timer>>& TimerService::AllTimers() { return Timers(); }

bool TimerService::AutoStartsTimers() {
  static const bool autoStarts = Assets::FindFile(SettingsResourceName + ".json") &&
                                 Assets::Load<GlobalTimerSettings>(SettingsResourceName).autoStartTimers;
  return autoStarts;
}

void TimerService::TickTimers() {
  auto& timers = Timers();
  for (std::size_t i = timers.size(); i-- > 0;) {
    // A timer whose tick throws is dropped: left in, it would throw again on every frame.
    try {
      timers[i]->TryTick();
    } catch (const std::exception& exception) {
      Log::Error("Exception in a timer's tick, which is stopped: {}", exception.what());
      timers[i]->_isLeaving = true;
    }
  }

  std::erase_if(timers, [](const std::shared_ptr<Timer>& timer) {
    timer->_isRegistered = !timer->_isLeaving;
    return timer->_isLeaving;
  });
}

}  // namespace sdk
