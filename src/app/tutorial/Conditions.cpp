/*
 * Holds the shared start of a step's conditions and three plain ones: met at once, by a click, or
 * by time. Initialize stores whom to tell and then calls StartChecking, which leads to
 * ConditionMet now or later. A skip condition also disposes itself after its report.
 */
#include "app/tutorial/Conditions.h"

#include "app/buttons/Events.h"
#include "sdk/timer/Timer.h"

namespace app {

void StepCondition::Initialize(Callback<IStepCondition&> onComplete) {
  // Stored before the check, since None reports from inside StartChecking.
  _onComplete = std::move(onComplete);
  StartChecking();
}

void BaseSkipCondition::ConditionMet() {
  StepCondition::ConditionMet();
  // The report may already have disposed this condition, so Dispose must bear a second call.
  Dispose();
}

/// Met at once.
class None final : public BaseStartCondition, public IMetaGameContext, public IInGameContext {
  void StartChecking() override { ConditionMet(); }
};

class AnyButtonClicked final : public EventCondition<BaseCompleteCondition, ButtonClickedEvent>,
                               public IMetaGameContext,
                               public IInGameContext {
  bool IsMetBy(const ButtonClickedEvent&) override { return true; }
  bool IsMetByTap() const override { return true; }
};

/// Counts scaled time, so it never ends a step that pauses the game.
class Duration final : public BaseCompleteCondition, public IMetaGameContext, public IInGameContext {
  void StartChecking() override {
    _timer = CountdownTimer::Create("Tutorial Step Complete Duration Timer", duration)->OnComplete({this, [this] {
                                                                                                      ConditionMet();
                                                                                                    }});
    _timer->Start();
  }

  void Dispose() override {
    // Null if the condition is disposed without having been initialised.
    if (_timer) _timer->Stop();
  }
  bool IsMetByTime() const override { return true; }

  float duration = 0.f;
  CountdownTimer::Ptr _timer;

  FIELDS(Within(duration, 0, 60))
};

REGISTER_TYPE(None, AnyButtonClicked, Duration);

}  // namespace app
