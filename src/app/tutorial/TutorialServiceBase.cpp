/*
 * Runs the tutorials of one context and keeps at most one active. Initialize hands its callbacks
 * to each tutorial that is not over; the start conditions then report back, and a report may start
 * a tutorial. Its end is saved, and the tutorial disposed, before another can start.
 */
#include "app/tutorial/TutorialServiceBase.h"

#include "sdk/logger/Logger.h"

namespace app {

void TutorialServiceBase::Initialize() {
  // Cleared first, because a start condition may report, and so start its tutorial, while the loop
  // in OnInitialized still runs.
  _activeTutorial = nullptr;
  OnInitialized();
}

void TutorialServiceBase::OnInitialized() {
  BaseService::OnInitialized();
  if (!tutorialsActive) return;

  for (ITutorial* tutorial : Tutorials()) {
    if (IsOver(*tutorial)) continue;
    tutorial->Initialize({this, &TutorialServiceBase::OnStartConditionMet},
                         {this, &TutorialServiceBase::OnTutorialComplete},
                         {this, &TutorialServiceBase::OnStartConditionNotMet});
  }
}

void TutorialServiceBase::Dispose() {
  for (ITutorial* tutorial : Tutorials()) tutorial->Dispose();
  _activeTutorial = nullptr;
}

TutorialSaveData TutorialServiceBase::GetTutorialSaveData(const ITutorial& tutorial) {
  return SaveService::LoadOrCreate<TutorialSaveData>(SaveDataContext, tutorial.Id());
}

void TutorialServiceBase::SaveAsComplete(const ITutorial& tutorial) {
  SaveService::Save(SaveDataContext, tutorial.Id(), TutorialSaveData{.isComplete = true});
}

bool TutorialServiceBase::IsOver(const ITutorial& tutorial) {
  return tutorial.IsOneTimeTutorial() && GetTutorialSaveData(tutorial).isComplete;
}

void TutorialServiceBase::OnStartConditionMet(ITutorial& tutorial, const ITutorialStartCondition& condition) {
  // CanStartTutorial also records the condition, so it is asked before HasActiveTutorial: a report
  // during another tutorial still counts. With two conditions, all required, the first report
  // gives 1 of 2 and the second starts it.
  if (!IsOver(tutorial) && tutorial.CanStartTutorial(condition) && !HasActiveTutorial()) StartTutorial(tutorial);
}

void TutorialServiceBase::OnStartConditionNotMet(ITutorial& tutorial, const ITutorialStartCondition& condition) {
  tutorial.RemoveMetTutorialCondition(condition);
}

void TutorialServiceBase::StartTutorial(ITutorial& tutorial) {
  // Set before the call, as a tutorial that ended inside it would otherwise be left marked as
  // active.
  _activeTutorial = &tutorial;
  tutorial.StartTutorial(0);
}

void TutorialServiceBase::OnTutorialComplete(ITutorial& tutorial) {
  SaveAsComplete(tutorial);
  tutorial.Dispose();
  _activeTutorial = nullptr;
}

void TutorialServiceBase::ForceCompleteActiveTutorial() {
  if (!_activeTutorial) return;
  // Logged before the completion, whose Dispose resets the step index to -1.
  Logger::LogError(this,
                   fmt::format("Tutorial {} has failed to run correctly at step index : {} and Got ForceCompleted",
                               _activeTutorial->Id(), _activeTutorial->ActiveStepIndex()));
  OnTutorialComplete(*_activeTutorial);
}

}  // namespace app
