#pragma once

#include "app/services/ServiceField.h"
#include "sdk/timer/Timer.h"

namespace ingame {

class IInteractable;
class InteractableService;
class UnitController;

/// Lists the interactables that the hero's trigger touches and runs one of them at a time, with a cooldown after each
/// success.
class UnitInteractionController final : public Component {
 public:
  void Initialize(float cooldown);

  /// Takes the usable one with the lowest priority number, and of several the one touched last.
  bool TryInteract(UnitController& interactor, std::string& animParam, Callback<> onInteractionFinished,
                   std::string_view fallBackParam);
  bool HasAnyPossibleInteraction(UnitController& interactor) const;

  /// Also while paused.
  bool IsInCooldown() const;
  bool IsInteracting() const { return static_cast<bool>(_activeInteractable); }
  Vec2 ActiveInteractionPosition() const;

  /// Tells nobody that the interaction has ended.
  void CancelInteraction();
  void PauseAllInteraction() { _isPaused = true; }
  void ResumeAllInteraction(float duration);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  IInteractable* SelectInteractable(UnitController& interactor) const;
  void HandleSuccess(IInteractable& interactable);
  void EndInteraction(IInteractable& interactable);
  void Unlist(const IInteractable& interactable);

  Ref<IInteractable> _activeInteractable;
  std::vector<Ref<IInteractable>> _interactableList;
  InGameServiceField<InteractableService> _interactableService;
  CountdownTimer::Ptr _cooldownTimer;
  CountdownTimer::Ptr _resumeInteractionDelayTimer;
  Callback<> _onInteractionFinished;
  bool _isPaused = false;
};

}  // namespace ingame
