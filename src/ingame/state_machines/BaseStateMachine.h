#pragma once

#include "app/units/ConfigInstance.h"

namespace ingame {

class UnitController;

/// All that one kind of unit does over time. Each unit works on a copy of its own.
class BaseStateMachine : public ConfigAssetInstance {
 public:
  virtual void Initialize(UnitController&) {}
  virtual void HandleSpawn() { StartDefaultState(); }
  virtual void HandleUnitDeath() {}
  virtual void StartDefaultState() = 0;
  virtual void UpdateState() = 0;
  virtual void FixedUpdateState() = 0;
  virtual void Enable(bool value) = 0;

  /// The class of unit that it is written for: given another, it does nothing. So a unit config whose template's
  /// controller is not one is refused as it loads. This one drives any unit.
  virtual TakenClass DrivenUnit() const;

  /// The states that it plays on its unit's animator, by the fields that name them, so that a unit config whose
  /// template's animations lack one is refused at that field.
  virtual std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const { return {}; }

  bool IsMoving() const { return _isMoving; }
  void SetIsMoving(bool value) { _isMoving = value; }

 private:
  bool _isMoving = false;
};

}  // namespace ingame
