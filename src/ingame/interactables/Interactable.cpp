/*
 * Runs an interactable's interaction and reports its end to whoever started it. A start stores the
 * interactor and two callbacks; finishing calls one of them, while cancelling drops both. The
 * timed kind drives this from a countdown: a start restarts the timer and shows the bar, and
 * completion stops both before success is reported.
 */
#include "ingame/interactables/Interactable.h"

#include "app/sound/SoundService.h"
#include "ingame/interactables/InteractableService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/HealthBar.h"

namespace ingame {

void InteractableComponent::OnCreate() { _interactableService->RegisterInteractable(*this); }

void InteractableComponent::OnDestroy() { _interactableService->DeregisterInteractable(*this); }

void InteractableComponent::StartInteraction(UnitController& interactor, ResultCallback onSuccess,
                                             ResultCallback onFail) {
  _isActive = true;
  _interactor = &interactor;
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
}

void InteractableComponent::CancelInteraction() {
  _onSuccess = _onFail = nullptr;
  _isActive = false;
}

void InteractableComponent::Finish(const ResultCallback& report) {
  // The interaction still counts as active during the report, so an AsyncInteractable ignores a
  // start made from inside the callback.
  report(*this);
  _isActive = false;
}

bool InteractableComponent::IsMovementBlockingInteraction(const UnitController& interactor) const {
  return !canInteractedOnMove && interactor.IsMoving();
}

void AsyncInteractable::SetTimer(float duration) {
  _duration = duration;
  if (_interactionTimer) _interactionTimer->Stop();
  _interactionTimer = CountdownTimer::Create(Name() + " async interaction timer", duration)
                          ->OnTick({this, &AsyncInteractable::OnTimerTick})
                          ->OnComplete({this, &AsyncInteractable::OnInteractionSuccess});
  // Paused before the pause handler is attached, so this pause does not reach DisableProgressBar.
  _interactionTimer->Pause();
  _interactionTimer->OnPause({this, &AsyncInteractable::DisableProgressBar});
}

void AsyncInteractable::StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) {
  // A second start would overwrite the callbacks of the running interaction.
  if (IsActive()) return;
  InteractableComponent::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
  StartAsyncInteraction();
}

void AsyncInteractable::CancelInteraction() {
  if (!IsActive()) return;
  StopAsyncInteraction();
  InteractableComponent::CancelInteraction();
}

void AsyncInteractable::OnEnable() {
  if (progressBar) progressBar->SetFill(1.f);
}

void AsyncInteractable::OnDisable() {
  // Whatever is pooled in mid-interaction must not come back busy, nor leave its sound looping.
  if (AppServiceField<SoundService>().IsInitialized()) CancelInteraction();
  // Needed even after the cancel above, which is skipped without the sound service and does
  // nothing when idle.
  if (_interactionTimer) _interactionTimer->Stop();
}

void AsyncInteractable::StartAsyncInteraction() {
  if (!_interactionTimer) SetTimer(_duration);
  // Duration() is virtual and read at each start, so SetDuration affects the next start and not a
  // countdown already running.
  _interactionTimer->SetDuration(Duration())->Restart();
  AppServiceField<SoundService>()->PlayUniqueSound(interactionSoundId);
  EnableProgressBar();
}

void AsyncInteractable::StopAsyncInteraction() {
  if (_interactionTimer) _interactionTimer->Stop();
  AppServiceField<SoundService>()->StopSound(interactionSoundId, false);
  DisableProgressBar();
}

void AsyncInteractable::OnInteractionSuccess() {
  StopAsyncInteraction();
  AppServiceField<SoundService>()->PlaySound(interactionSuccessSoundId);
  // After this returns the interactor has been told, so an override's own work runs with the
  // interaction already over.
  OnSuccess();
}

void AsyncInteractable::OnTimerTick() {
  // The fill is the complement of the timer's value: 0.25 gives a fill of 0.75.
  if (progressBar) progressBar->SetFill(1.f - _interactionTimer->CountdownPercent());
}

void AsyncInteractable::EnableProgressBar() {
  if (progressBar) progressBar->SetActive(true);
}

void AsyncInteractable::DisableProgressBar() {
  if (progressBar) progressBar->SetActive(false);
}

}  // namespace ingame
