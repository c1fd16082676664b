/*
 * Remembers the rune being carried and redraws after each change, so its icon is on one of two
 * sprites at most.
 */
#include "ingame/runes/RuneCarryController.h"

#include "engine/render/SpriteRenderer.h"
#include "ingame/runes/RuneConfig.h"

namespace ingame {

REGISTER_TYPE(RuneCarryController);

void RuneCarryController::SetCarriedRune(const RuneConfig& rune) {
  _carriedRune = &rune;
  Show(false);
}

void RuneCarryController::RemoveCarriedRune() {
  _carriedRune = nullptr;
  Show(false);
}

void RuneCarryController::Show(bool isInHands) {
  // With no rune the icon is null, so both sprites are cleared whatever `isInHands` says.
  const Sprite* icon = _carriedRune ? _carriedRune->Icon() : nullptr;
  if (carriedRuneImage) carriedRuneImage->SetSprite(isInHands ? nullptr : icon);
  if (runePlaceAnimationSprite) runePlaceAnimationSprite->SetSprite(isInHands ? icon : nullptr);
}

}  // namespace ingame
