#pragma once

#include "app/units/Aspects.h"
#include "ingame/interactables/Interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace app {
class UnitConfig;
}

namespace ingame {

class RuneConfig;
class RuneService;

/// A building's place for one rune. The hero fills it by standing there for a moment with a rune that fits.
class UnitRuneSlot final : public InteractableComponent {
 public:
  static constexpr float RuneAttachDuration = 0.5f;

  int InteractionPriority() const override { return 1; }
  std::string AnimParam() const override { return "runePlacement"; }
  bool IsInteractable(UnitController& interactor) const override;
  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override;
  void CancelInteraction() override;

  const RuneConfig* EquipedRune() const { return _equipedRune; }
  void Equip(const RuneConfig& rune);
  void ClearEquipedRune();

  /// Swaps the building's patch for that of the rune's present level.
  void UpdateRunePatch();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void AttachRune();
  void RemoveLastAppliedPatch();

  Ref<SpriteRenderer> equipedRuneImage;
  Ref<UnitController> unit;

  const RuneConfig* _equipedRune = nullptr;
  CountdownTimer::Ptr _attachTimer;
  UnitAspectModification _lastAppliedPatch;

  /// The copy that holds the patch. A building that leaves play drops it, and the patch with it.
  Ref<UnitConfig> _patchedConfig;
  InGameServiceField<RuneService> _runeService;

  FIELDS_WITH(InteractableComponent, Required(equipedRuneImage), unit)
};

}  // namespace ingame
