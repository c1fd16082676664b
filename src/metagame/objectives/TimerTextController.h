#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Text;
}

namespace metagame {

/// Keeps the variables "d", "h", "min" and "s" of a text counting down to a moment. It runs one countdown at a time.
class TimerTextController final : public Object {
 public:
  void Start(Ref<Text> timerText, DateTime expiration, std::string timerId = "TimedObjectiveVisualRefresh",
             float interval = 0.8f);
  void Deconstruct();

 private:
  void UpdateVisualTimer();

  Ref<Text> _timerText;
  DateTime _expiration;
  CountdownTimer::Ptr _timer;
};

}  // namespace metagame
