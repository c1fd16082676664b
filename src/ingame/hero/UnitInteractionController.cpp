/*
 * Turns trigger contacts into a list of interactables and runs the one picked from it. TryInteract
 * hands the chosen one two callbacks and keeps the caller's finish callback until one of them
 * fires or the unit leaves the trigger. Success starts the cooldown; failing or leaving does not.
 * Initialize creates both timers, which the cooldown test reads, so it must run before any attempt
 * to interact.
 */
#include "ingame/hero/UnitInteractionController.h"

#include <set>

#include "app/units/UnitConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "ingame/interactables/InteractableService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/CharacterModel.h"

namespace ingame {

REGISTER_TYPE(UnitInteractionController);

namespace {

/// A unit that uses interactables plays the state that each asks for, by the name that its class spells ("building",
/// "runePlacement"), on the animator of its template: one that the animations lack is refused where they spell it
/// otherwise, or at the animator's animations.
void CheckStatesThatInteractablesPlay() {
  std::set<std::string> played;
  for (const InteractableComponent* interactable : Scenes::FindWrittenComponents<InteractableComponent>()) {
    played.insert(interactable->AnimParam());
  }
  std::set<std::string> faults;
  for (const app::UnitConfig* config : Assets::LoadAll<app::UnitConfig>("config/units")) {
    const UnitController* unit = config->Template();
    if (!unit || !unit->GetGameObject().GetComponentInChildren<UnitInteractionController>(true)) continue;
    const auto* view = unit->GetGameObject().GetComponentInChildren<CharacterAnimationController>(true);
    const Animator* animator = view ? view->PlayedAnimator() : nullptr;
    if (!animator) continue;
    for (const std::string& name : played) {
      try {
        Animator::RefuseMissingState(*animator, name, "a unit as it uses an interactable");
      } catch (const LocatedError& error) {
        // Faults are gathered over all units and thrown together at the end; the set keeps one
        // copy of a message that several units cause.
        faults.insert(error.what());
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckStatesThatInteractablesPlay);

void UnitInteractionController::Initialize(float cooldown) {
  _interactableList.clear();
  _cooldownTimer = CountdownTimer::Create("Interaction Cooldown", cooldown);
  _cooldownTimer->Stop();
  _resumeInteractionDelayTimer =
      CountdownTimer::Create("Resume Interaction Delay", 0.f)->OnComplete({this, [this] { _isPaused = false; }});
}

bool UnitInteractionController::TryInteract(UnitController& interactor, std::string& animParam,
                                            Callback<> onInteractionFinished, std::string_view fallBackParam) {
  // Written first, so that a refused attempt still leaves a usable state name, such as the "idle"
  // that HeroController passes.
  animParam = fallBackParam;
  IInteractable* selected = IsInCooldown() ? nullptr : SelectInteractable(interactor);
  if (!selected) return false;

  // Both fields are set before the start because the interactable may report its result at once.
  // Set afterwards, they would mark a finished interaction as active and leave its finish callback
  // uncalled.
  _activeInteractable = selected;
  _onInteractionFinished = std::move(onInteractionFinished);
  selected->StartInteraction(interactor, {this, &UnitInteractionController::HandleSuccess},
                             {this, &UnitInteractionController::EndInteraction});
  animParam = selected->AnimParam();
  return true;
}

IInteractable* UnitInteractionController::SelectInteractable(UnitController& interactor) const {
  IInteractable* selected = nullptr;
  for (IInteractable* candidate : _interactableList) {
    if (!candidate || !candidate->IsInteractable(interactor)) continue;
    // The list is in order of touch, and "<=" lets a later equal replace an earlier one: with
    // priorities 2, 1, 1 the third is taken.
    if (!selected || candidate->InteractionPriority() <= selected->InteractionPriority()) selected = candidate;
  }
  return selected;
}

bool UnitInteractionController::HasAnyPossibleInteraction(UnitController& interactor) const {
  return !IsInCooldown() && !IsInteracting() && SelectInteractable(interactor);
}

bool UnitInteractionController::IsInCooldown() const {
  return _isPaused || _cooldownTimer->Seconds() > 0.f || _resumeInteractionDelayTimer->Seconds() > 0.f;
}

// Call it only while IsInteracting() holds, since the active interactable is dereferenced
// unchecked.
Vec2 UnitInteractionController::ActiveInteractionPosition() const { return _activeInteractable->Position(); }

void UnitInteractionController::CancelInteraction() {
  // The field is emptied before the call, so IsInteracting() is already false while the
  // interactable cancels. The entry stays listed and can be chosen again without a new contact.
  if (IInteractable* active = std::exchange(_activeInteractable, nullptr)) active->CancelInteraction();
}

void UnitInteractionController::ResumeAllInteraction(float duration) {
  // The pause flag is cleared only when this timer completes, so interaction stays blocked for the
  // whole delay.
  _resumeInteractionDelayTimer->SetDuration(duration)->Restart();
}

void UnitInteractionController::HandleSuccess(IInteractable& interactable) {
  EndInteraction(interactable);
  // Restarted after the finish callback has run, so that callback does not yet see this cooldown.
  _cooldownTimer->Restart();
}

void UnitInteractionController::EndInteraction(IInteractable& interactable) {
  // Once ended, by success or failure, the interactable is chosen again only after a new trigger
  // contact lists it.
  Unlist(interactable);
  _activeInteractable = nullptr;
  // The stored callback is taken out before it is called, so one that begins another interaction
  // can store its successor without having it wiped.
  std::exchange(_onInteractionFinished, {})();
}

void UnitInteractionController::Unlist(const IInteractable& interactable) {
  std::erase_if(_interactableList, [&](const IInteractable* listed) { return !listed || listed == &interactable; });
}

void UnitInteractionController::OnTriggerEnter(Collider& other) {
  IInteractable* interactable = _interactableService->TryGetInteractable(other);
  if (interactable && std::ranges::count(_interactableList, interactable, &Ref<IInteractable>::Get) == 0) {
    _interactableList.emplace_back(interactable);
  }
}

void UnitInteractionController::OnTriggerExit(Collider& other) {
  IInteractable* interactable = _interactableService->TryGetInteractable(other);
  if (!interactable) return;
  if (interactable != _activeInteractable.Get()) return Unlist(*interactable);

  // Cancelling makes the interactable drop its callbacks, so the ending is done by hand here;
  // otherwise the finish callback would never learn that the unit walked away.
  CancelInteraction();
  EndInteraction(*interactable);
}

}  // namespace ingame
