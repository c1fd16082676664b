#pragma once

#include "sdk/events/EventListener.h"

namespace app {

/// Every condition and logic carries the marker of each context whose tutorials may use it.
struct ITutorialContext {};
/// Usable by the meta game's tutorials.
struct IMetaGameContext : ITutorialContext {};
/// Usable by a level's tutorials.
struct IInGameContext : ITutorialContext {};

enum class ConditionsMet { AllConditions, AnyCondition };

/// Something a step waits for. It may report from inside Initialize, and be disposed from inside its report. Disposing
/// it twice, or without having initialised it, is harmless.
class IStepCondition {
 public:
  /// What a condition waits for that only a logic shows (a dialogue), and the field that names it.
  struct Shown {
    const Object* content = nullptr;
    std::string_view field;
  };

  virtual ~IStepCondition() = default;
  virtual void Initialize(Callback<IStepCondition&> onComplete) = 0;
  virtual void Dispose() = 0;
  /// None unless the condition is met only once a logic has shown something; such a logic must stand in its step or in
  /// one before.
  virtual Shown AwaitsShown() const { return {}; }
  /// Whether a press of a button meets it, as a step that points a hand at a button must be completed.
  virtual bool IsMetByTap() const { return false; }
  /// Whether time alone meets it, whatever the player does.
  virtual bool IsMetByTime() const { return false; }
};

/// These say in which of a step's lists a condition may stand.
class IStartCondition : public virtual IStepCondition {};
class ICompleteCondition : public virtual IStepCondition {};

/// A condition that leaves its step: for another step, or for the end of the tutorial.
class ISkipCondition : public virtual IStepCondition {
 public:
  virtual bool SkipWholeTutorial() const = 0;
  virtual int SkipToIndex() const = 0;
  virtual bool ForceStartJumpedStep() const = 0;
};

/// What all conditions share: whom to tell.
class StepCondition : public Object, public virtual IStepCondition {
 public:
  void Initialize(Callback<IStepCondition&> onComplete) final;
  void Dispose() override {}

 protected:
  /// Checks at once, begins to listen, or both.
  virtual void StartChecking() = 0;
  virtual void ConditionMet() { _onComplete(*this); }

 private:
  Callback<IStepCondition&> _onComplete;
};

/// The base of the conditions that start a tutorial or a step.
class BaseStartCondition : public StepCondition, public IStartCondition {};
/// The base of the conditions that complete a step.
class BaseCompleteCondition : public StepCondition, public ICompleteCondition {};

/// Leaves the step for another one, or ends the tutorial.
class BaseSkipCondition : public StepCondition, public ISkipCondition {
 public:
  bool SkipWholeTutorial() const final { return skipWholeTutorial; }
  int SkipToIndex() const final { return skipToIndex; }
  bool ForceStartJumpedStep() const final { return forceStartJumpedStep; }

 protected:
  void ConditionMet() final;

 private:
  bool skipWholeTutorial = false;
  int skipToIndex = 0;
  bool forceStartJumpedStep = false;

  FIELDS(skipWholeTutorial, skipToIndex, forceStartJumpedStep)
};

/// A condition of any of the three bases that is met by an event, and so hears only of what happens from now on.
template <class Base, IEvent Event>
class EventCondition : public Base {
 public:
  void Dispose() final { _listener.Stop(); }

 protected:
  void StartChecking() final {
    Reset();
    _listener.Listen({this, &EventCondition::HandleEvent});
  }

  virtual void Reset() {}
  virtual bool IsMetBy(const Event& event) = 0;

 private:
  void HandleEvent(const Event& event) {
    if (IsMetBy(event)) this->ConditionMet();
  }

  EventListener<Event> _listener;
};

/// What a step shows while it waits. It may be stopped without having run.
class ILogic : public Object {
 public:
  virtual void RunLogic() = 0;
  virtual void StopLogic() = 0;
  /// What it shows that a condition may wait for (IStepCondition::AwaitsShown), or null.
  virtual const Object* Shows() const { return nullptr; }
};

}  // namespace app
