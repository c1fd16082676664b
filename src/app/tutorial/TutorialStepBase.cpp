/*
 * Drives one tutorial step from activation to its end. ActivateStep waits for the start
 * conditions, a timer then runs the delay, and StartStep sets up the skip conditions, the complete
 * conditions and the logics in that order. Conditions report through callbacks, and a tally for
 * each list decides when enough are met. The current state tells Dispose what to take down.
 * Initialize comes first, as it stores the handlers that hear of the end.
 */
#include "app/tutorial/TutorialStepBase.h"

#include "app/tutorial/Events.h"
#include "sdk/time/TimeService.h"

namespace app {

// Counts distinct conditions, so one that reports twice counts once. With AllConditions and a list
// of three, the sizes 1 and 2 keep the tally open and 3 closes it; with AnyCondition the first
// report does. Later reports meet a closed tally and give false.
bool TutorialStepBase::Tally::IsDecidedBy(const IStepCondition& condition, ConditionsMet rule, std::size_t listSize) {
  if (!isOpen) return false;
  met.insert(&condition);
  isOpen = rule == ConditionsMet::AllConditions && met.size() < listSize;
  return !isOpen;
}

void TutorialStepBase::SetUp(const auto& conditions, Tally& tally, Callback<IStepCondition&> onReport) {
  tally.isOpen = true;
  for (const auto& condition : conditions) {
    // A condition may report from inside Initialize and decide the list. Those after it are then
    // left alone, or they would be set up after their own teardown.
    if (tally.isOpen) condition->Initialize(onReport);
  }
}

void TutorialStepBase::TakeDown(const auto& conditions, Tally& tally) {
  // Closed first, so that a report made during a Dispose no longer counts.
  tally.isOpen = false;
  for (const auto& condition : conditions) condition->Dispose();
}

void TutorialStepBase::Initialize(Callback<TutorialStepBase&> handleStepComplete,
                                  Callback<const ISkipCondition&> handleStepSkip) {
  _currentState = TutorialStepState::Initialized;
  _handleStepComplete = std::move(handleStepComplete);
  _handleStepSkip = std::move(handleStepSkip);
  _start = _skip = _complete = {};
}

void TutorialStepBase::ActivateStep(bool forceStart) {
  if (forceStart || startConditions.empty()) return BeginStartDelay();
  _currentState = TutorialStepState::WaitingForStartCondition;
  SetUp(startConditions, _start, {this, &TutorialStepBase::OnStartCondition});
}

void TutorialStepBase::OnStartCondition(IStepCondition& condition) {
  if (_start.IsDecidedBy(condition, requiredStartConditions, startConditions.size())) BeginStartDelay();
}

void TutorialStepBase::BeginStartDelay() {
  _currentState = TutorialStepState::WaitingForStartDelay;
  TakeDown(startConditions, _start);

  // A timer left from an earlier activation would start the step a second time.
  if (_startDelayTimer) _startDelayTimer->Stop();
  _startDelayTimer = CountdownTimer::Create(fmt::format("Tutorial Step {} Start Delay Timer", _index), startDelay)
                         ->IgnoreTimeScale()
                         ->OnComplete({this, &TutorialStepBase::StartStep});
  _startDelayTimer->Start();
}

// Each stage may end the step, or the whole tutorial, from the inside; that closes the tallies.
void TutorialStepBase::StartStep() {
  SetUp(skipConditions, _skip, {this, &TutorialStepBase::OnSkipCondition});
  if (!_skip.isOpen) return;

  // The state is still WaitingForStartDelay while these run, which is why Dispose takes down
  // conditions and logics in that state too.
  SetUp(completeConditions, _complete, {this, &TutorialStepBase::OnCompleteCondition});
  for (const auto& logic : logics) {
    if (logic && _complete.isOpen) logic->RunLogic();
  }
  if (!_complete.isOpen) return;

  _isGamePaused = pauseTime;
  if (pauseTime) TimeService::PauseGame();
  _currentState = TutorialStepState::WaitingForCompleteCondition;
  // Raised last, so that listeners find the step set up and its pause in force.
  EventBus<TutorialStepStartedEvent>::Raise({this});
}

void TutorialStepBase::OnCompleteCondition(IStepCondition& condition) {
  if (!_complete.IsDecidedBy(condition, requiredCompleteCondition, completeConditions.size())) return;
  _currentState = TutorialStepState::Completed;
  // Comes before the handler, so that time runs again and the logics are stopped if the handler
  // goes on to another step.
  StopWaitingForCompletion();
  _handleStepComplete(*this);
}

bool TutorialStepBase::CompletesOnTimeAlone() const {
  const auto byTime = [](const auto& condition) { return condition && condition->IsMetByTime(); };
  // all_of is true for an empty list, yet without complete conditions no report could ever
  // complete the step.
  if (pauseTime || completeConditions.empty()) return false;
  return requiredCompleteCondition == ConditionsMet::AnyCondition ? std::ranges::any_of(completeConditions, byTime)
                                                                  : std::ranges::all_of(completeConditions, byTime);
}

void TutorialStepBase::OnSkipCondition(IStepCondition& condition) {
  if (_skip.IsDecidedBy(condition, requiredSkipConditions, skipConditions.size())) {
    // The cast holds because this callback is given to the skip conditions alone; on another type
    // it would throw std::bad_cast.
    OnAllSkipConditionsMet(dynamic_cast<const ISkipCondition&>(condition));
  }
}

// Leaves the state and the complete conditions as they are, so a Dispose from the handler still
// finds what to take down and resumes time.
void TutorialStepBase::OnAllSkipConditionsMet(const ISkipCondition& decidingCondition) {
  StopLogics();
  TakeDown(skipConditions, _skip);
  _handleStepSkip(decidingCondition);
}

void TutorialStepBase::Dispose() {
  using enum TutorialStepState;
  if (_startDelayTimer) std::exchange(_startDelayTimer, nullptr)->Stop();

  // Cleared before the teardown, so a second Dispose, even one from inside it, finds None and does
  // nothing more. A completed step was already taken down by OnCompleteCondition.
  const TutorialStepState state = std::exchange(_currentState, None);
  if (state == WaitingForStartCondition) TakeDown(startConditions, _start);
  if (state == WaitingForStartDelay || state == WaitingForCompleteCondition) StopWaitingForCompletion();
}

void TutorialStepBase::StopWaitingForCompletion() {
  UnpauseTime();
  TakeDown(completeConditions, _complete);
  TakeDown(skipConditions, _skip);
  StopLogics();
}

void TutorialStepBase::StopLogics() {
  for (const auto& logic : logics) {
    if (logic) logic->StopLogic();
  }
}

void TutorialStepBase::UnpauseTime() {
  // Clearing the flag as it is read resumes each pause once, and a step that did not pause leaves
  // the game's time alone.
  if (std::exchange(_isGamePaused, false)) TimeService::ResumeGame();
}

std::vector<const Object*> TutorialStepBase::Parts() const {
  std::vector<const Object*> parts;
  const auto add = [&parts](const auto& conditions) {
    for (const auto& condition : conditions) parts.push_back(dynamic_cast<const Object*>(condition.get()));
  };
  add(startConditions);
  add(completeConditions);
  add(skipConditions);
  for (const auto& logic : logics) {
    if (logic) parts.push_back(logic.get());
  }
  return parts;
}

void TutorialStepBase::RefuseDroppedConditions() const {
  // The complete conditions are not checked here, so this lets an extending step replace them.
  Assets::RefuseDroppedEntries(&startConditions, "startConditions",
                               "every step made from it keeps as where it may begin, lest it wait for a window that "
                               "only it would open");
  Assets::RefuseDroppedEntries(&skipConditions, "skipConditions",
                               "every step made from it keeps as its ways out, lest the player be shut in");
}

std::vector<TutorialStepBase::Reference> TutorialStepBase::StepIndexes() const {
  std::vector<Reference> indexes;
  for (std::size_t position = 0; const auto& skip : skipConditions) {
    if (skip && !skip->SkipWholeTutorial()) {
      indexes.push_back({fmt::format("skipConditions.{}.skipToIndex", position),
                         dynamic_cast<const Object*>(skip.get()), skip->SkipToIndex()});
    }
    // Counts the entries passed over as well, so that the path matches the list: if entry 0 skips
    // the whole tutorial and entry 1 jumps, the path is skipConditions.1.skipToIndex.
    ++position;
  }
  return indexes;
}

std::vector<TutorialStepBase::Reference> TutorialStepBase::AwaitedShows() const {
  std::vector<Reference> awaited;
  const auto add = [&awaited](std::string_view list, const auto& conditions) {
    for (std::size_t position = 0; const auto& condition : conditions) {
      const IStepCondition::Shown shown = condition ? condition->AwaitsShown() : IStepCondition::Shown{};
      if (shown.content) {
        awaited.push_back({fmt::format("{}.{}.{}", list, position, shown.field),
                           dynamic_cast<const Object*>(condition.get()), 0, shown.content});
      }
      ++position;
    }
  };
  add("startConditions", startConditions);
  add("completeConditions", completeConditions);
  add("skipConditions", skipConditions);
  return awaited;
}

std::vector<const Object*> TutorialStepBase::Shows() const {
  std::vector<const Object*> shown;
  for (const auto& logic : logics) {
    if (const Object* content = logic ? logic->Shows() : nullptr) shown.push_back(content);
  }
  return shown;
}

}  // namespace app
