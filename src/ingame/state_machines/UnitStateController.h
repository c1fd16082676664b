#pragma once

#include "ingame/state_machines/BaseStateMachine.h"

namespace ingame {

/// Owns a unit's copy of its state machine, and drives it.
class UnitStateController final : public Component {
 public:
  void Initialize(UnitController& unit);
  void HandleSpawn();
  void HandleDeath();
  void EnableStateMachine(bool value);

  /// Null before Initialize.
  BaseStateMachine* StateMachine() const { return _stateMachine.Instance(); }
  bool IsMoving() const { return StateMachine() && StateMachine()->IsMoving(); }

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;

  /// Runs, with an error, for a config that names no machine.
  const BaseStateMachine* fallBackStateMachine = nullptr;
  ConfigInstance<BaseStateMachine> _stateMachine;

  FIELDS(fallBackStateMachine)
};

}  // namespace ingame
