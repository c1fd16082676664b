/*
 * Runs one objective at a time and reports its start, completion or skip on the event bus. The
 * service hands the objective a completion callback; the tutorial objective calls it once a late
 * enough step is done, and the service then disposes the objective and raises the event. A skip
 * takes the same way out, but raises its own event. The service points to the objective that it
 * was given and makes none itself.
 */
#include "ingame/objectives/ObjectiveService.h"

#include "app/tutorial/Events.h"
#include "app/tutorial/TutorialStepBase.h"
#include "engine/text/Localization.h"
#include "ingame/objectives/Events.h"
#include "sdk/logger/Logger.h"

namespace ingame {

void ObjectiveService::RequestObjectiveStart(IObjective& objective) {
  if (_activeObjective) {
    return Logger::LogWarning(this, objective.ObjectiveUiText() + " is being tried to activated while " +
                                        _activeObjective->ObjectiveUiText() +
                                        " is active. This is not supported. Finish the old objective first.");
  }
  // Must come before Initialize: HandleObjectiveComplete ignores all but the active objective, so
  // a completion reported from within Initialize would otherwise be lost.
  _activeObjective = &objective;
  objective.Initialize({this, &ObjectiveService::HandleObjectiveComplete});
  EventBus<ObjectiveStartEvent>::Raise({&objective});
}

void ObjectiveService::RequestObjectiveSkip(IObjective& objective) {
  if (_activeObjective != &objective) {
    return Logger::LogWarning(
        this, objective.ObjectiveUiText() + " is being tried to skipped while but it is not active. Request ignored");
  }
  // Disposing first empties the slot, so a listener of the skip event can already request the next
  // objective.
  DisposeActiveObjective();
  EventBus<ObjectiveSkipEvent>::Raise({&objective});
}

void ObjectiveService::HandleObjectiveComplete(IObjective& objective) {
  if (_activeObjective != &objective) return;
  DisposeActiveObjective();
  EventBus<ObjectiveCompleteEvent>::Raise({&objective});
}

void ObjectiveService::DisposeActiveObjective() {
  // The slot is emptied before Dispose runs, so a call that comes back here meanwhile finds
  // nothing to dispose. With no active objective this does nothing.
  if (IObjective* objective = std::exchange(_activeObjective, nullptr)) objective->Dispose();
}

/// An objective with a text, which tells its owner once when it is complete.
class BaseObjective : public IObjective {
 public:
  std::string ObjectiveUiText() const override { return objectiveUiText.Resolve(); }
  void Initialize(Callback<IObjective&> onComplete) override { _onComplete = std::move(onComplete); }

 protected:
  void Complete() { _onComplete(*this); }

 private:
  PositionalText<0> objectiveUiText;
  Callback<IObjective&> _onComplete;

  FIELDS(objectiveUiText)
};

/// Done when that step of the tutorial, or a later one, is.
class TutorialStepCompleteObjective final : public BaseObjective {
  void Initialize(Callback<IObjective&> onComplete) override {
    BaseObjective::Initialize(std::move(onComplete));
    _steps.Listen({this, &TutorialStepCompleteObjective::HandleStepComplete});
  }

  void Dispose() override { _steps.Stop(); }
  std::optional<std::pair<int, std::string_view>> StepToWait() const override {
    return std::pair<int, std::string_view>{stepIndexToWait, "stepIndexToWait"};
  }

  void HandleStepComplete(const TutorialStepCompleteEvent& event) {
    // With stepIndexToWait 3, step 2 is ignored while step 3 or 5 completes the objective.
    // Complete leads through the service back to Dispose, which stops this listener while its
    // handler is still running.
    if (event.Step->Index() >= stepIndexToWait) Complete();
  }

  int stepIndexToWait = 0;
  EventListener<TutorialStepCompleteEvent> _steps;

  FIELDS_WITH(BaseObjective, stepIndexToWait)
};

REGISTER_TYPE(ObjectiveService, TutorialStepCompleteObjective);

}  // namespace ingame
