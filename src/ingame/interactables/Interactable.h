#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "sdk/timer/Timer.h"

namespace ingame {

class HealthBar;
class InteractableService;
class UnitController;

/// Something that the hero uses by walking into its trigger. It is always a component.
class IInteractable {
 public:
  using ResultCallback = Callback<IInteractable&>;

  /// Of several within reach, the lowest is chosen.
  virtual int InteractionPriority() const = 0;
  virtual Collider* TriggerCollider() const = 0;
  virtual bool IsInteractable(UnitController& interactor) const = 0;
  virtual void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) = 0;

  /// Aborts without calling either callback.
  virtual void CancelInteraction() = 0;
  virtual Vec2 Position() const = 0;

  /// What the interactor plays meanwhile.
  virtual std::string AnimParam() const = 0;

 protected:
  virtual ~IInteractable() = default;
};

/// The base of all interactables. It is registered for its whole life, and runs one interaction at a time.
class InteractableComponent : public Component, public IInteractable {
 public:
  Collider* TriggerCollider() const final { return triggerCollider; }
  Vec2 Position() const final { return GetTransform().Position(); }
  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override;
  void CancelInteraction() override;

  bool IsActive() const { return _isActive; }

  /// The unit of the running or the last interaction.
  UnitController* Interactor() const { return _interactor; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// The rule that the hero stands still to build or buy.
  bool IsMovementBlockingInteraction(const UnitController& interactor) const;

  /// These report the result, and then end the interaction.
  void OnSuccess() { Finish(_onSuccess); }
  void OnFail() { Finish(_onFail); }

  bool canInteractedOnMove = false;
  Ref<Collider> triggerCollider;
  StoppedSoundId interactionSoundId;
  SoundId interactionSuccessSoundId;

 private:
  void Finish(const ResultCallback& report);

  ResultCallback _onSuccess;
  ResultCallback _onFail;
  Ref<UnitController> _interactor;
  bool _isActive = false;
  InGameServiceField<InteractableService> _interactableService;

  FIELDS(canInteractedOnMove, triggerCollider, interactionSoundId, interactionSuccessSoundId)
};

/// An interaction that takes time, shown by a progress bar. Leaving loses the progress.
class AsyncInteractable : public InteractableComponent {
 public:
  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override;
  void CancelInteraction() override;

  virtual float Duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }

  /// Call it when setting up, before any interaction.
  void SetTimer(float duration);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void StartAsyncInteraction();
  virtual void StopAsyncInteraction();

  /// An override calls this first, and then pays, builds or grants.
  virtual void OnInteractionSuccess();

  void EnableProgressBar();
  void DisableProgressBar();

  Ref<HealthBar> progressBar;

 private:
  void OnTimerTick();

  float _duration = 0.f;
  CountdownTimer::Ptr _interactionTimer;

  FIELDS_WITH(InteractableComponent, progressBar)
};

}  // namespace ingame
