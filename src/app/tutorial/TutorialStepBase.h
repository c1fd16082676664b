#pragma once

#include "app/tutorial/Conditions.h"
#include "sdk/timer/Timer.h"

namespace app {

enum class TutorialStepState {
  None,
  Initialized,
  WaitingForStartDelay,
  WaitingForStartCondition,
  WaitingForCompleteCondition,
  Completed,
  Skipped,
};

/// One step of a tutorial. It waits for its start conditions and its delay, and then runs its logics until its
/// complete or its skip conditions are met. It never starts inside the call that activates it.
class TutorialStepBase : public Object {
 public:
  void SetIndex(int index) { _index = index; }
  void Initialize(Callback<TutorialStepBase&> handleStepComplete, Callback<const ISkipCondition&> handleStepSkip);

  /// A forced start passes over the start conditions, but not over the delay.
  void ActivateStep(bool forceStart);

  /// Takes down whatever the step has set up. It may be activated again afterwards.
  void Dispose();
  void MarkSkipped() { _currentState = TutorialStepState::Skipped; }

  TutorialStepState CurrentState() const { return _currentState; }
  int Index() const { return _index; }

  /// Its conditions and logics.
  std::vector<const Object*> Parts() const;
  const std::vector<std::shared_ptr<IStartCondition>>& StartConditions() const { return startConditions; }
  const std::vector<std::shared_ptr<ICompleteCondition>>& CompleteConditions() const { return completeConditions; }
  const std::vector<std::shared_ptr<ISkipCondition>>& SkipConditions() const { return skipConditions; }
  const std::vector<std::shared_ptr<ILogic>>& Logics() const { return logics; }
  /// The field, for a check that refuses how its skips are combined.
  const ConditionsMet& RequiredSkipConditions() const { return requiredSkipConditions; }

  /// Refuses a step that writes its start or skip conditions whole over those of the step it extends: a base's start
  /// conditions are where every step made from it may begin, as on the map and not under a window that has come up
  /// by itself, and its skips are the ways out that every such step needs.
  void RefuseDroppedConditions() const;

  /// A field of the step that names a step of its tutorial, or something that a logic shows: its path in the step,
  /// and the part that holds it.
  struct Reference {
    std::string field;
    const Object* part = nullptr;
    int index = 0;
    const Object* shown = nullptr;
    /// The step that a task waits for, which ends its time on the banner.
    bool task = false;
  };

  /// The steps that it names: the target of each skip that jumps, and what a context's step adds.
  virtual std::vector<Reference> StepIndexes() const;
  /// How many tasks it puts on the level's banner as it begins.
  virtual std::size_t TaskCount() const { return 0; }
  /// Whether it completes on time alone once it has begun, whatever the player does: by a Duration that the game's
  /// time runs for, as it does unless the step pauses it.
  bool CompletesOnTimeAlone() const;
  /// What its conditions wait for that only a logic shows.
  std::vector<Reference> AwaitedShows() const;
  /// What its logics show.
  std::vector<const Object*> Shows() const;

 protected:
  virtual void StartStep();
  virtual void OnAllSkipConditionsMet(const ISkipCondition& decidingCondition);

 private:
  /// The reports from one list of conditions. They count only while it is open, and the deciding one closes it.
  struct Tally {
    bool IsDecidedBy(const IStepCondition& condition, ConditionsMet rule, std::size_t listSize);

    std::set<const IStepCondition*> met;
    bool isOpen = false;
  };

  void SetUp(const auto& conditions, Tally& tally, Callback<IStepCondition&> onReport);
  static void TakeDown(const auto& conditions, Tally& tally);

  void OnStartCondition(IStepCondition& condition);
  void OnCompleteCondition(IStepCondition& condition);
  void OnSkipCondition(IStepCondition& condition);
  void BeginStartDelay();
  void StopWaitingForCompletion();
  void StopLogics();
  void UnpauseTime();

  std::string gameDesignerNote;
  float startDelay = 0.f;  ///< Unscaled.
  ConditionsMet requiredStartConditions = ConditionsMet::AllConditions;
  std::vector<std::shared_ptr<IStartCondition>> startConditions;
  ConditionsMet requiredCompleteCondition = ConditionsMet::AllConditions;
  std::vector<std::shared_ptr<ICompleteCondition>> completeConditions;
  ConditionsMet requiredSkipConditions = ConditionsMet::AllConditions;
  std::vector<std::shared_ptr<ISkipCondition>> skipConditions;
  std::vector<std::shared_ptr<ILogic>> logics;
  bool pauseTime = false;

  Tally _start;
  Tally _skip;
  Tally _complete;
  int _index = 0;
  bool _isGamePaused = false;
  TutorialStepState _currentState = TutorialStepState::None;
  Callback<TutorialStepBase&> _handleStepComplete;
  Callback<const ISkipCondition&> _handleStepSkip;
  CountdownTimer::Ptr _startDelayTimer;

  FIELDS(gameDesignerNote, Within(startDelay, 0, 60), requiredStartConditions, startConditions,
         requiredCompleteCondition, completeConditions, requiredSkipConditions, skipConditions, logics, pauseTime)
};

using ITutorialStep = TutorialStepBase;

}  // namespace app
