/*
 * Maps a unit's health percent to at most one damage state, and switches objects and particles
 * only when that state changes, so repeated calls within one span don't restart the particles.
 */
#include "ingame/units/view/UnitDamageStateController.h"

#include "engine/particles/ParticleSystem.h"

namespace ingame {

REGISTER_TYPE(UnitDamageStateController);

void DamageState::Execute() const {
  for (GameObject* object : objectsToEnable) object->SetActive(true);
  for (GameObject* object : objectsToDisable) object->SetActive(false);
  for (ParticleSystem* particles : particleSystems) particles->Play();
}

void DamageState::Kill() const {
  for (ParticleSystem* particles : particleSystems) particles->Stop();
  for (GameObject* object : objectsToEnable) object->SetActive(false);
  for (GameObject* object : objectsToDisable) object->SetActive(true);
}

void UnitDamageStateController::ChangeHealthState(float currentHealthPercent) {
  // Both bounds count; 50.5 falls between spans of 0 to 50 and 51 to 100 and matches none.
  const auto found = std::ranges::find_if(damageStateList, [&](const DamageState& state) {
    return static_cast<float>(state.minHealthPercent) <= currentHealthPercent &&
           currentHealthPercent <= static_cast<float>(state.maxHealthPercent);
  });
  const DamageState* next = found != damageStateList.end() ? &*found : nullptr;
  if (next == _currentState) return;

  // Undone first: where both states name an object, the new state must have the last word.
  if (_currentState) _currentState->Kill();
  _currentState = next;
  if (_currentState) _currentState->Execute();
}

}  // namespace ingame
