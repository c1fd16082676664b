#pragma once

#include "app/services/BaseService.h"
#include "ingame/interactables/Interactable.h"

namespace ingame {

/// Finds the interactable behind a trigger that the hero has entered.
class InteractableService final : public BaseService, public IInGameService {
 public:
  /// Of two with one collider, the first stays.
  void RegisterInteractable(IInteractable& interactable);
  void DeregisterInteractable(const IInteractable& interactable);
  IInteractable* TryGetInteractable(const Collider& collider) const;

 private:
  void Initialize() override { _interactableColliderDictionary.clear(); }

  std::unordered_map<Handle, Ref<IInteractable>> _interactableColliderDictionary;
};

}  // namespace ingame
