#pragma once

#include "app/services/ServiceField.h"

namespace app {
struct LevelStateChangedEvent;
}

namespace ingame {

class UnitService;

/// Brings every unit to a halt a moment after the level has ended.
class UnitManager final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void HandleLevelStateChanged(const LevelStateChangedEvent& event);
  void DisableAllStateMachines();

  InGameServiceField<UnitService> _unitService;
};

}  // namespace ingame
