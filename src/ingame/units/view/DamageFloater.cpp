/*
 * Plays the text that floats up from a hit. The controller takes a floater and the shared settings
 * from UnitService and starts it, and the floater hands itself back once its sequence completes.
 */
#include "ingame/units/view/DamageFloater.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ingame/units/UnitService.h"

namespace ingame {

REGISTER_TYPE(DamageFloater, FloaterController);

void DamageFloater::Play(const std::string& floaterText, bool isCrit, Vec2 position,
                         const DamageFloaterAnimationSettings& settings) {
  text->SetText(floaterText);
  text->SetColor(isCrit ? critColor : normalColor);

  const Vec2 start = position + Vec2(Random::Range(-settings.randomXOffset, settings.randomXOffset), settings.yOffset);
  GetTransform().SetPosition(start);

  const float half = settings.duration * 0.5f;
  // Growth and rise share the first half, and the shrink takes the second: 0.5 seconds each for a
  // duration of 1. It ends at scale 0, from which a reused floater grows again.
  Tweens::Sequence()
      .Append(Tweens::Scale(*textTransform, 1.f, half))
      .Join(Tweens::MoveY(GetTransform(), start.y + settings.movementAmount, half))
      .Append(Tweens::Scale(*textTransform, 0.f, half))
      .SetEase(settings.posCurve)
      .SetId("Floater Sequence")
      .SetLink(this)
      .OnComplete({this, &DamageFloater::ReturnToPool});
}

void DamageFloater::ReturnToPool() { _unitService->ReturnFloaterToPool(*this); }

void FloaterController::SpawnFloater(const std::string& floaterText, bool isCrit, Vec2 position) {
  _unitService->GetFloater().Play(floaterText, isCrit, position, _unitService->FloaterAnimationSettings());
}

}  // namespace ingame
