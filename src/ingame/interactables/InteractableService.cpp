/*
 * Keeps a map from a trigger collider's handle to its interactable, so that a collider met in play
 * can be turned back into the interactable behind it. Registering, deregistering and looking up
 * all go by that handle, so an interactable has to keep the same trigger collider from the first
 * call to the last.
 */
#include "ingame/interactables/InteractableService.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TreeLoader.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(InteractableService);

// Two on one object share its trigger collider, by which the service tells them apart.
ONE_ON_AN_OBJECT(IInteractable);

void InteractableService::RegisterInteractable(IInteractable& interactable) {
  const Collider* trigger = interactable.TriggerCollider();
  if (!trigger) return Logger::LogError(this, TypeName(typeid(interactable)) + " has no trigger collider");
  if (_interactableColliderDictionary.emplace(trigger->GetHandle(), &interactable).second) return;
  Logger::LogError(this, trigger->Name() + " is already registered. Use unique colliders for each interactables!");
}

void InteractableService::DeregisterInteractable(const IInteractable& interactable) {
  const Collider* trigger = interactable.TriggerCollider();
  // Erasing a handle that is not in the map does nothing, so a second call for the same
  // interactable does no harm.
  if (trigger) _interactableColliderDictionary.erase(trigger->GetHandle());
}

IInteractable* InteractableService::TryGetInteractable(const Collider& collider) const {
  const auto found = _interactableColliderDictionary.find(collider.GetHandle());
  return found != _interactableColliderDictionary.end() ? found->second.Get() : nullptr;
}

}  // namespace ingame
