/*
 * Listens for level state changes while enabled and, once the level is complete, waits for a short
 * delay before it disables the state machine of each active unit.
 */
#include "ingame/units/UnitManager.h"

#include "app/level/Events.h"
#include "engine/tween/Tweens.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"

namespace ingame {
namespace {

constexpr float HaltDelay = 1.f;

}  // namespace

REGISTER_TYPE(UnitManager);
REQUIRE_IN_SCENE("scenes/ingame", "Level Flow", UnitManager);

void UnitManager::OnEnable() {
  EventBus<LevelStateChangedEvent>::Register({this, &UnitManager::HandleLevelStateChanged});
}

void UnitManager::OnDisable() {
  EventBus<LevelStateChangedEvent>::Deregister({this, &UnitManager::HandleLevelStateChanged});
}

void UnitManager::HandleLevelStateChanged(const LevelStateChangedEvent& event) {
  if (!event.IsLevelComplete()) return;
  // Unscaled, so the delay passes even if game time is slowed or stopped.
  Tweens::DelayedCall(HaltDelay, {this, &UnitManager::DisableAllStateMachines}).Unscaled();
}

void UnitManager::DisableAllStateMachines() {
  // AllActiveUnits returns a copy, so a unit that deregisters meanwhile does not disturb the loop.
  for (UnitController* unit : _unitService->AllActiveUnits()) unit->DisableStateMachine();
}

}  // namespace ingame
