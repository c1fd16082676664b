#include "app/tutorial/TutorialConfigBase.h"

#include "app/ids/IdContainer.h"
#include "app/level/GameModeBase.h"
#include "app/tracking/TrackingContexts.h"
#include "app/tutorial/Events.h"

namespace app {
namespace {

namespace Event = IdContainer::Tracking::Event;
namespace Parameter = IdContainer::Tracking::Parameter;

/// Tracks the tutorials and their steps as they start and end.
class TutorialTracking : BaseTracking {
 public:
  static void TrackTutorialStart(const std::string& name) { Track(Event::Tutorial_started, name); }
  static void TrackTutorialComplete(const std::string& name) { Track(Event::Tutorial_complete, name); }
  static void TrackTutorialStepStart(const std::string& name, int step) {
    Track(Event::Tutorial_step_started, name, step);
  }
  static void TrackTutorialStepComplete(const std::string& name, int step) {
    Track(Event::Tutorial_step_complete, name, step);
  }
  static void TrackTutorialStepSkip(const std::string& name, int step) {
    Track(Event::Tutorial_step_skipped, name, step);
  }

 private:
  static void Track(std::string_view event, const std::string& tutorialName, std::optional<int> stepIndex = {}) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(Parameter::TutorialName, tutorialName);
    if (stepIndex) parameters.Add(Parameter::TutorialStepIndex, *stepIndex);
    TrackingService::LogEvent<AppTrackingContext>(event, std::move(parameters));
  }
};

}  // namespace

void TutorialStartConditionBase::Initialize(Report startConditionMet, ITutorial& tutorial,
                                            Report startConditionNotMet) {
  _startConditionMet = std::move(startConditionMet);
  _startConditionNotMet = std::move(startConditionNotMet);
  _tutorialToStart = &tutorial;
  StartCheckingCondition();
}

void TutorialStartConditionBase::ReportIfMet() {
  if (CanStart()) OnStartConditionMet();
}

void TutorialConfigBase::Check() const {
  for (const auto& condition : startConditions) {
    if (condition) CheckReachedInMode(*condition);
  }
}

void TutorialConfigBase::AdoptSteps(std::vector<TutorialStepBase*> steps, bool (*fitsContext)(const Object& part)) {
  if (steps.empty()) throw ContentError("a tutorial needs at least one step");
  const auto check = [fitsContext](const Object* part) {
    if (!part) throw ContentError("a list of conditions has an empty entry");
    if (!fitsContext(*part)) throw ContentError(TypeName(typeid(*part)) + " belongs to the other kind of tutorial");
  };

  for (const auto& condition : startConditions) check(condition.get());
  for (std::size_t index = 0; const TutorialStepBase* step : steps) {
    if (!step) throw ContentError("steps has an empty entry");
    std::ranges::for_each(step->Parts(), check);
    // A skip goes to a step of this tutorial; skipWholeTutorial is how one ends it.
    for (std::size_t condition = 0; condition < step->SkipConditions().size(); ++condition) {
      const ISkipCondition& skip = *step->SkipConditions()[condition];
      if (!skip.SkipWholeTutorial() && (skip.SkipToIndex() < 0 || skip.SkipToIndex() >= std::ssize(steps))) {
        // A shared step may have it from a base, which every tutorial that uses the step must fit.
        const std::string written = Assets::WhereWritten(dynamic_cast<const Object&>(skip));
        throw ContentError(fmt::format("steps.{}.skipConditions.{}.skipToIndex: {}, the last step{}", index, condition,
                                       OutOfBounds(skip.SkipToIndex(), 0, static_cast<double>(steps.size() - 1)),
                                       written.empty() ? "" : fmt::format(" (it is written in {})", written)));
      }
    }
    ++index;
  }
  _steps = std::move(steps);
}

void TutorialConfigBase::Initialize(ITutorialStartCondition::Report startConditionMet, Callback<ITutorial&> onComplete,
                                    ITutorialStartCondition::Report startConditionNotMet) {
  _startConditionsMet.clear();
  _onComplete = std::move(onComplete);
  for (int index = 0; TutorialStepBase * step : _steps) {
    step->SetIndex(index++);
    step->Initialize({this, &TutorialConfigBase::HandleStepComplete}, {this, &TutorialConfigBase::HandleStepSkip});
  }
  for (const auto& condition : startConditions) condition->Initialize(startConditionMet, *this, startConditionNotMet);
}

bool TutorialConfigBase::CanStartTutorial(const ITutorialStartCondition& condition) {
  if (requiredStartCondition == ConditionsMet::AnyCondition) return true;
  _startConditionsMet.insert(&condition);
  return _startConditionsMet.size() >= startConditions.size();
}

void TutorialConfigBase::StartTutorial(int initStepIndex) {
  TutorialTracking::TrackTutorialStart(Id());
  EventBus<TutorialStartedEvent>::Raise({this});
  for (const auto& condition : startConditions) condition->Dispose();
  ActivateStep(initStepIndex, /*forceStart=*/false);
}

void TutorialConfigBase::ActivateStep(int index, bool forceStart) {
  _activeStep = _steps.at(index);
  _activeStep->ActivateStep(forceStart);
  TutorialTracking::TrackTutorialStepStart(Id(), index);
}

void TutorialConfigBase::HandleStepComplete(TutorialStepBase& step) {
  EventBus<TutorialStepCompleteEvent>::Raise({&step});
  TutorialTracking::TrackTutorialStepComplete(Id(), step.Index());
  if (step.Index() == LastStepIndex()) return CompleteTutorial();
  ActivateStep(step.Index() + 1, /*forceStart=*/false);
}

void TutorialConfigBase::HandleStepSkip(const ISkipCondition& skipCondition) {
  TutorialStepBase& skipped = *_activeStep;
  EventBus<TutorialStepSkipEvent>::Raise({&skipped});
  TutorialTracking::TrackTutorialStepSkip(Id(), skipped.Index());
  skipped.Dispose();

  const int target = skipCondition.SkipToIndex();
  if (skipCondition.SkipWholeTutorial() || target < 0 || target > LastStepIndex()) {
    MarkJumpedStepsSkipped(skipped.Index(), LastStepIndex());
    return CompleteTutorial();
  }
  MarkJumpedStepsSkipped(skipped.Index(), target);
  ActivateStep(target, /*forceStart=*/true);
}

void TutorialConfigBase::MarkJumpedStepsSkipped(int fromIndex, int toIndex) {
  for (int index = fromIndex; index < std::max(toIndex, fromIndex + 1); ++index) _steps[index]->MarkSkipped();
}

void TutorialConfigBase::CompleteTutorial() {
  TutorialTracking::TrackTutorialComplete(Id());
  _onComplete(*this);
}

void TutorialConfigBase::Dispose() {
  for (const auto& condition : startConditions) condition->Dispose();
  for (TutorialStepBase* step : _steps) step->Dispose();
  _activeStep = nullptr;
  _startConditionsMet.clear();
}

}  // namespace app
