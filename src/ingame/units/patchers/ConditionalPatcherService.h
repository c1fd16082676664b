#pragma once

#include "app/services/ServiceField.h"
#include "app/units/Aspects.h"

namespace ingame {

/// An effect that holds only while some condition does. It watches the level from Initialize until Dispose.
class IConditionalPatcher : public Object {
 public:
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

/// Starts each conditional patcher once a level, and stops them all at its end.
class ConditionalPatcherService final : public BaseService, public IInGameService {
 public:
  void AddConditionalPatcher(std::shared_ptr<IConditionalPatcher> conditionalPatcher);
  void RemoveConditionalPatch(std::shared_ptr<IConditionalPatcher> conditionalPatcher);

 private:
  void Dispose() override;

  std::vector<std::shared_ptr<IConditionalPatcher>> _patchers;
};

/// Starts a conditional patcher, which names its own category.
class ConditionalPatchAspect final : public ILevelAspect {
 public:
  bool IsConsumable() const override { return false; }
  void Execute(const std::string& categoryId) override;

 private:
  std::shared_ptr<IConditionalPatcher> conditionalPatcherToAdd;
  InGameServiceField<ConditionalPatcherService> _patcherService;

  FIELDS(conditionalPatcherToAdd)
};

}  // namespace ingame
