/*
 * Gives a unit its own instance of the state machine its config names, then passes spawn, death,
 * enabling and both the frame and physics ticks on to it. Until Initialize has run there is no
 * instance, and these calls do nothing.
 */
#include "ingame/state_machines/UnitStateController.h"

#include "ingame/units/UnitController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(UnitStateController);

void UnitStateController::Initialize(UnitController& unit) {
  const UnitConfig& config = unit.BaseConfig();
  const BaseStateMachine* authored = config.StateMachineToInstantiate();
  if (!authored)
    Logger::LogError(this, config.UnitId() + "'s state machine is missing! Falling back to empty state machine.");

  // A missing machine is only logged: the fallback goes through the same override and is
  // initialised below just like an authored one.
  _stateMachine.OverrideBaseConfig(authored ? authored : fallBackStateMachine);
  if (BaseStateMachine* machine = StateMachine()) machine->Initialize(unit);
}

void UnitStateController::HandleSpawn() {
  if (BaseStateMachine* machine = StateMachine()) machine->HandleSpawn();
}

void UnitStateController::HandleDeath() {
  if (BaseStateMachine* machine = StateMachine()) machine->HandleUnitDeath();
}

void UnitStateController::EnableStateMachine(bool value) {
  if (BaseStateMachine* machine = StateMachine()) machine->Enable(value);
}

void UnitStateController::OnUpdate() {
  if (BaseStateMachine* machine = StateMachine()) machine->UpdateState();
}

void UnitStateController::OnFixedUpdate() {
  if (BaseStateMachine* machine = StateMachine()) machine->FixedUpdateState();
}

}  // namespace ingame
