#pragma once

#include "app/tutorial/TutorialStepBase.h"

namespace app {

class TutorialConfigBase;
using ITutorial = TutorialConfigBase;

/// Tells the service when its tutorial may start. Nobody polls: a tutorial starts only at the moment of a report.
class TutorialStartConditionBase : public Object {
 public:
  using Report = Callback<ITutorial&, const TutorialStartConditionBase&>;

  void Initialize(Report startConditionMet, ITutorial& tutorial, Report startConditionNotMet);
  void Dispose() { StopCheckingCondition(); }

 protected:
  /// By default it checks once.
  virtual void StartCheckingCondition() { ReportIfMet(); }
  virtual void StopCheckingCondition() {}
  virtual bool CanStart() const = 0;

  void ReportIfMet();
  void OnStartConditionMet() { _startConditionMet(*_tutorialToStart, *this); }
  void OnStartConditionNotMet() { _startConditionNotMet(*_tutorialToStart, *this); }

 private:
  Report _startConditionMet;
  Report _startConditionNotMet;
  ITutorial* _tutorialToStart = nullptr;
};

using ITutorialStartCondition = TutorialStartConditionBase;

/// One tutorial: when it starts, and its steps. Saves and analytics know it by its asset's name.
class TutorialConfigBase : public Asset {
 public:
  const std::string& Id() const { return Name(); }
  bool IsOneTimeTutorial() const { return isOneTimeTutorial; }
  int Priority() const { return priority; }

  /// -1 while it is not running.
  int ActiveStepIndex() const { return _activeStep ? _activeStep->Index() : -1; }
  int LastStepIndex() const { return static_cast<int>(_steps.size()) - 1; }
  const std::vector<std::shared_ptr<ITutorialStartCondition>>& StartConditions() const { return startConditions; }
  ConditionsMet RequiredStartCondition() const { return requiredStartCondition; }
  const std::vector<TutorialStepBase*>& Steps() const { return _steps; }

  void Initialize(ITutorialStartCondition::Report startConditionMet, Callback<ITutorial&> onComplete,
                  ITutorialStartCondition::Report startConditionNotMet);

  /// Also counts the condition as met.
  bool CanStartTutorial(const ITutorialStartCondition& condition);
  void RemoveMetTutorialCondition(const ITutorialStartCondition& condition) { _startConditionsMet.erase(&condition); }
  void StartTutorial(int initStepIndex);
  void Dispose();

  /// A start condition that waits for play to come further than a game mode's levels reach is refused.
  void Check() const override;

 protected:
  /// Throws ContentError when there is no step, or a condition or a logic does not fit the context.
  void AdoptSteps(std::vector<TutorialStepBase*> steps, bool (*fitsContext)(const Object& part));

 private:
  void ActivateStep(int index, bool forceStart);
  void HandleStepComplete(TutorialStepBase& step);
  void HandleStepSkip(const ISkipCondition& skipCondition);
  void MarkJumpedStepsSkipped(int fromIndex, int toIndex);
  void CompleteTutorial();

  bool isOneTimeTutorial = false;
  ConditionsMet requiredStartCondition = ConditionsMet::AllConditions;
  std::vector<std::shared_ptr<ITutorialStartCondition>> startConditions;
  int priority = 0;

  std::vector<TutorialStepBase*> _steps;
  std::set<const ITutorialStartCondition*> _startConditionsMet;
  Callback<ITutorial&> _onComplete;
  TutorialStepBase* _activeStep = nullptr;

  FIELDS(isOneTimeTutorial, requiredStartCondition, startConditions, priority)
};

/// A tutorial made of one context's steps, conditions and logics.
template <std::derived_from<ITutorialContext> Context, std::derived_from<TutorialStepBase> Step>
class TutorialConfigFor : public TutorialConfigBase {
  void OnLoaded() final {
    std::vector<TutorialStepBase*> plainSteps;
    for (const auto& step : steps) plainSteps.push_back(step.get());
    AdoptSteps(std::move(plainSteps),
               [](const Object& part) { return dynamic_cast<const Context*>(&part) != nullptr; });
  }

  std::vector<std::shared_ptr<Step>> steps;

  FIELDS_WITH(TutorialConfigBase, steps)
};

}  // namespace app
