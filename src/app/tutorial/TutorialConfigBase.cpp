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

// The banner shows one task at a time, from the step that puts it up until the step that it waits for completes (its
// own, or a later one), so a step that puts up another before then, or beside it, would find the banner taken.
void RefuseTaskOfAnotherStep(const std::vector<TutorialStepBase*>& steps, std::size_t own,
                             const TutorialStepBase::Reference& task, bool isSecond, const auto& refuse) {
  if (isSecond) {
    refuse(own, {task.field.substr(0, task.field.rfind('.')), task.part},
           "a second task of its step, whose first holds the banner, which shows one at a time");
  }
  std::size_t next = own + 1;
  while (next < steps.size() && (!steps[next] || steps[next]->TaskCount() == 0)) ++next;
  // A task comes down as the step that it waits for completes: its own step, where that completes on time alone,
  // would take it down on that time, before the player has done it.
  const bool ownOnTime = steps[own] && steps[own]->CompletesOnTimeAlone();
  const std::size_t first = ownOnTime ? own + 1 : own;
  if (task.index >= static_cast<int>(first) && task.index < static_cast<int>(next)) return;
  const std::string onTime = fmt::format(
      "its own step, {}, completes on time alone, which would take the task down before the player has done it", own);
  const std::string after =
      next == steps.size()
          ? std::string()
          : fmt::format("step {} puts a task of its own on the banner, which shows one at a time", next);
  if (first == next) {
    refuse(own, task,
           fmt::format("{}, and no step may be named: {}{}", task.index, onTime,
                       after.empty() ? ", and it is the last step" : ", and " + after));
  }
  const std::string message =
      OutOfBounds(task.index, static_cast<double>(first), static_cast<double>(next - 1), ownOnTime ? "" : "own step");
  refuse(own, task,
         fmt::format("{}{}{}", message, after.empty() ? ", the last step" : ", as " + after,
                     ownOnTime ? "; " + onTime : ""));
}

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
  // It starts only when one of them is met: without any it would take over the screen whenever its context begins.
  if (startConditions.empty()) {
    Assets::RefuseValue(&startConditions, "startConditions",
                        "none; a tutorial starts only when one of its start conditions is met");
  }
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
  // A step may come from a base, which every tutorial that uses it must fit; the fault is this tutorial's.
  const std::string ownSteps = Assets::OriginOf(*this) + ": steps.";
  const auto refuse = [&ownSteps](std::size_t index, const TutorialStepBase::Reference& reference,
                                  const std::string& message) {
    const std::string written = reference.part ? Assets::WhereWritten(*reference.part) : std::string();
    const bool elsewhere = !written.empty() && !written.starts_with(ownSteps);
    // A jump before the first step is wrong in every tutorial that uses it: it is the fault of the file that wrote it.
    if (elsewhere && reference.index < 0) {
      const std::string_view field = std::string_view(reference.field).substr(reference.field.rfind('.') + 1);
      throw LocatedError(fmt::format("{}.{}", written, field),
                         fmt::format("{} is out of bounds; it must be 0 or more, a step's index", reference.index));
    }
    throw ContentError(fmt::format("steps.{}.{}: {}{}", index, reference.field, message,
                                   elsewhere ? fmt::format(" (it is written in {})", written) : ""));
  };
  std::set<const Object*> shown;
  for (std::size_t index = 0; const TutorialStepBase* step : steps) {
    if (!step) throw ContentError("steps has an empty entry");
    std::ranges::for_each(step->Parts(), check);
    step->RefuseDroppedConditions();
    // A skip goes to a step of this tutorial, skipWholeTutorial being how one ends it, and an objective waits for one.
    bool hasTask = false;
    for (const TutorialStepBase::Reference& reference : step->StepIndexes()) {
      if (reference.index < 0 || reference.index >= std::ssize(steps)) {
        refuse(index, reference,
               OutOfBounds(reference.index, 0, static_cast<double>(steps.size() - 1)) + ", the last step");
      }
      if (reference.task) RefuseTaskOfAnotherStep(steps, index, reference, std::exchange(hasTask, true), refuse);
    }
    // A condition that waits for what a logic shows hears of it only from a logic of its step or of one before.
    for (const Object* content : step->Shows()) shown.insert(content);
    for (const TutorialStepBase::Reference& reference : step->AwaitedShows()) {
      if (!shown.contains(reference.shown)) {
        const auto* asset = dynamic_cast<const Asset*>(reference.shown);
        refuse(index, reference,
               fmt::format("{}, which no logic of this step or of one before shows, so that the step waits for it "
                           "for ever",
                           asset ? asset->Path() : TypeName(typeid(*reference.shown))));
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
