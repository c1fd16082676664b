/*
 * Lets a unit fill a building's slot with the rune it carries after a short wait, and keeps the
 * building's config patched while the rune stays. StartInteraction starts a timer that ends in
 * AttachRune, which hands the rune over through the rune service and reports the outcome;
 * CancelInteraction pauses that timer. The equipped rune, the patch and the config it was applied
 * to change together, and an old patch comes off before a new one goes on.
 */
#include "ingame/runes/UnitRuneSlot.h"

#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "app/tracking/TrackingContexts.h"
#include "app/units/UnitConfig.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/RuneService.h"
#include "ingame/units/UnitController.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

/// Tracks the runes that are placed on towers.
struct RuneTracking : BaseTracking {
  static void TrackRuneAttached(const UnitConfig& unitConfig, const RuneConfig& rune) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(IdContainer::Tracking::Parameter::RuneName, rune.Name());
    parameters.Add(IdContainer::Tracking::Parameter::UnitId, unitConfig.UnitId());
    TrackingService::LogEvent<InGameTrackingContext>(IdContainer::Tracking::Event::Rune_attached,
                                                     std::move(parameters));
  }
};

// Gives null for a missing unit as well as for one without the component, so callers need only one
// test.
RuneCarryController* CarrierOf(const UnitController* unit) {
  return unit ? unit->GetComponent<RuneCarryController>() : nullptr;
}

}  // namespace

REGISTER_TYPE(UnitRuneSlot);

void UnitRuneSlot::OnCreate() {
  InteractableComponent::OnCreate();
  _attachTimer = CountdownTimer::Create("Rune attach", 0.f)->OnComplete({this, &UnitRuneSlot::AttachRune});
  equipedRuneImage->SetSprite(nullptr);
}

void UnitRuneSlot::OnDisable() {
  CancelInteraction();
  ClearEquipedRune();
}

bool UnitRuneSlot::IsInteractable(UnitController& interactor) const {
  const RuneCarryController* carrier = CarrierOf(&interactor);
  if (!carrier) {
    Logger::LogWarning(this, "A unit other than hero can not carry rune!");
    return false;
  }
  const RuneConfig* rune = carrier->CarriedRune();
  return rune && !IsMovementBlockingInteraction(interactor) && rune->CanUnitEquipRune(unit->CategoryId()) &&
         !IsActive() && !_equipedRune;
}

void UnitRuneSlot::StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) {
  if (IsActive()) return;
  InteractableComponent::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
  if (RuneCarryController* carrier = CarrierOf(&interactor)) carrier->DisableCarriedRuneImage();
  // OnCreate made the timer with a duration of zero, so the real one has to be set before it
  // starts.
  _attachTimer->SetDuration(RuneAttachDuration)->Start();
}

void UnitRuneSlot::CancelInteraction() {
  // Lets OnDisable call this whether or not an attach is under way.
  if (!IsActive()) return;
  InteractableComponent::CancelInteraction();
  if (RuneCarryController* carrier = CarrierOf(Interactor())) carrier->EnableCarriedRuneImage();
  _attachTimer->Pause();
}

void UnitRuneSlot::AttachRune() {
  RuneCarryController* carrier = CarrierOf(Interactor());
  // The carrier or its rune may be gone by the time the timer ends, and the interaction then has
  // to end as a failure.
  if (!carrier || !carrier->CarriedRune()) return OnFail();

  // The slot must hold its rune when this call returns, because the tracking below dereferences
  // _equipedRune.
  _runeService->AttachRune(*carrier, *this);
  AppServiceField<SoundService>()->PlaySound(IdContainer::Sound::HeroApplyRune);
  RuneTracking::TrackRuneAttached(unit->BaseConfig(), *_equipedRune);
  OnSuccess();
}

void UnitRuneSlot::Equip(const RuneConfig& rune) {
  // Undoes the registration and patch of an earlier rune while the slot still knows them.
  ClearEquipedRune();
  _equipedRune = &rune;
  equipedRuneImage->SetSprite(rune.Icon());
  _runeService->RegisterUnitRuneController(*this);
  UpdateRunePatch();
}

void UnitRuneSlot::ClearEquipedRune() {
  // Empties the field and tests its old value in one step, so clearing an empty slot does nothing.
  if (!std::exchange(_equipedRune, nullptr)) return;
  equipedRuneImage->SetSprite(nullptr);
  _runeService->DeregisterUnitRuneController(*this);
  RemoveLastAppliedPatch();
}

void UnitRuneSlot::UpdateRunePatch() {
  if (!_equipedRune) return;
  // Has to come before _lastAppliedPatch is overwritten, since Unpatch needs the values that were
  // applied. When a rune goes from level 1 to 2, the patch of level 1 comes off and only then is
  // that of level 2 stored.
  RemoveLastAppliedPatch();
  if (auto patch = _equipedRune->TryCreatePatch(_runeService->GetRuneLevel(*_equipedRune))) {
    _lastAppliedPatch = std::move(*patch);
    // Remembered so that the patch is later taken off the same config it was put on, even if the
    // unit has another by then.
    _patchedConfig = &unit->Config();
    _patchedConfig->Patch(_lastAppliedPatch);
  }
}

void UnitRuneSlot::RemoveLastAppliedPatch() {
  // Emptying _patchedConfig here keeps a second call from taking the same patch off twice.
  if (UnitConfig* config = std::exchange(_patchedConfig, nullptr)) config->Unpatch(_lastAppliedPatch);
}

}  // namespace ingame
