#pragma once

#include "sdk/core/SingletonComponent.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Text;
}

namespace sdk {

/// A small clock on the screen, shown while the developer's time override is on.
class TimeDebugger final : public SingletonComponent<TimeDebugger> {
 public:
  void Toggle(bool timeCheatsEnabled) { SetActive(timeCheatsEnabled); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _timer->Stop(); }
  void OnSecond();

  Ref<Text> textMesh;
  StopwatchTimer::Ptr _timer;

  FIELDS(Required(textMesh))
};

}  // namespace sdk
