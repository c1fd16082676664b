#pragma once

#include "app/services/BaseService.h"
#include "app/tutorial/TutorialConfigBase.h"
#include "sdk/save/SaveService.h"

namespace app {

/// Whether a tutorial has ended.
struct TutorialSaveData : ISaveData {
  bool isComplete = false;

  FIELDS(isComplete)
};

/// Runs a context's tutorials, one at a time and first come, first served. Only a tutorial's end is saved, so one that
/// is interrupted begins anew.
class TutorialServiceBase : public BaseService {
 public:
  static constexpr std::string_view SaveDataContext = "Tutorial";

  bool TutorialsActive() const { return tutorialsActive; }
  bool HasActiveTutorial() const { return _activeTutorial != nullptr; }
  const ITutorial* ActiveTutorial() const { return _activeTutorial; }

  static TutorialSaveData GetTutorialSaveData(const ITutorial& tutorial);
  static void SaveAsComplete(const ITutorial& tutorial);

  /// Gives up on a tutorial that cannot go on, for good, and logs an error.
  void ForceCompleteActiveTutorial();

 protected:
  bool AutoCompleteInitialization() const final { return false; }
  void Initialize() override;
  void OnInitialized() final;
  void Dispose() override;

  void StartTutorial(ITutorial& tutorial);

  /// The tutorials of its context, as its class's list holds them.
  virtual std::vector<TutorialConfigBase*> Tutorials() const = 0;

 private:
  static bool IsOver(const ITutorial& tutorial);
  void OnStartConditionMet(ITutorial& tutorial, const ITutorialStartCondition& condition);
  void OnStartConditionNotMet(ITutorial& tutorial, const ITutorialStartCondition& condition);
  void OnTutorialComplete(ITutorial& tutorial);

  bool tutorialsActive = false;
  ITutorial* _activeTutorial = nullptr;

  FIELDS_WITH(BaseService, tutorialsActive)
};

/// The tutorial service of the context whose tutorials are of class Config. Its list holds only those: a folder pattern
/// in it that covers another context's tutorials is refused at the pattern.
template <std::derived_from<TutorialConfigBase> Config>
class TutorialServiceFor : public TutorialServiceBase {
 protected:
  std::vector<TutorialConfigBase*> Tutorials() const final {
    return {allTutorialsInContext.begin(), allTutorialsInContext.end()};
  }

 private:
  std::vector<Config*> allTutorialsInContext;

  FIELDS_WITH(TutorialServiceBase, Distinct(allTutorialsInContext))
};

}  // namespace app
