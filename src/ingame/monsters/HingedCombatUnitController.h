#pragma once

#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitController.h"

namespace ingame {

/// A small fighter that rides on another unit, and counts as alive only while that one is.
class HingedCombatUnitController final : public UnitController {
 public:
  bool IsAlive() const override { return UnitController::IsAlive() && _hingedUnit && _hingedUnit->IsAlive(); }
  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::HingedCombatUnitConfig>(); }
  app::HingedCombatUnitConfig& HingedCombatUnitConfig() const {
    return static_cast<app::HingedCombatUnitConfig&>(Config());
  }

  void Hinge(UnitController& unit);
  void UnHinge();

 private:
  IUnitPatchHandler& MetaGamePatchHandler() override { return _unitMetaGamePatchHandler; }

  UnitMetaGamePatchHandler _unitMetaGamePatchHandler;
  Ref<UnitController> _hingedUnit;
  Ref<Transform> _initParent;
};

}  // namespace ingame
