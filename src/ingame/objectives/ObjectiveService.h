#pragma once

#include "app/services/BaseService.h"

namespace ingame {

/// A short task that a tutorial sets the player in a level. It saves nothing and grants nothing.
class IObjective : public Object {
 public:
  virtual std::string ObjectiveUiText() const = 0;
  virtual void Initialize(Callback<IObjective&> onComplete) = 0;
  virtual void Dispose() = 0;
  /// The step of its tutorial that it waits for, and its field, if it waits for one.
  virtual std::optional<std::pair<int, std::string_view>> StepToWait() const { return {}; }
};

/// Keeps the one objective that the level's banner shows.
class ObjectiveService final : public BaseService, public IInGameService {
 public:
  /// Refused with a warning while another is active.
  void RequestObjectiveStart(IObjective& objective);

  /// Refused with a warning unless it is the active one.
  void RequestObjectiveSkip(IObjective& objective);

 private:
  void Dispose() override { DisposeActiveObjective(); }
  void DisposeActiveObjective();
  void HandleObjectiveComplete(IObjective& objective);

  Ref<IObjective> _activeObjective;
};

}  // namespace ingame
