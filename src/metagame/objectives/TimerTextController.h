#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/RefField.h"
#include "sdk/Prelude.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Text;
}

namespace metagame {

/// The units of a countdown's text, largest first: the names {d}, {h}, {min} and {s} that TimerTextController fills.
enum class TimeUnit { Days, Hours, Minutes, Seconds };

/// Declares that `Owner`'s `field`, a Text, counts down with a TimerTextController to a moment whose distance reaches
/// the `largest` unit and no larger one: `TimeUnit::Hours` for one at most a day ahead, `TimeUnit::Days` for more.
#define TIME_TEXT_OF(Owner, field, largest)                                        \
  RUN_AT_START(::metagame::TimerTextController::DeclareTimeText(                   \
      largest, [](const ::engine::Component& component) -> const ::engine::Text* { \
        return ::engine::FollowRefField<Owner, ::engine::Text>(component, #field); \
      }))

/// Keeps the variables "d", "h", "min" and "s" of a text counting down to a moment. It runs one countdown at a time.
/// Each unit holds what the larger ones leave, so a time text names every unit from the largest that its countdown
/// reaches down to the smallest that it shows: content-check refuses, by table and entry, one that leaves out a unit
/// between, as "{min}min {s}s" for a day's countdown, whose hours would be lost.
class TimerTextController final : public Object {
 public:
  /// For TIME_TEXT_OF: `find` gives the Text of a component that counts down with it, whose largest unit is `largest`.
  static void DeclareTimeText(TimeUnit largest, const Text* (*find)(const Component& component));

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
