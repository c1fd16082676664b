#include "ingame/units/view/BaseUnitView.h"

#include "engine/tween/Tweens.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/units/view/CharacterModel.h"
#include "ingame/units/view/DamageFloater.h"

namespace ingame {

REGISTER_TYPE(BaseUnitView);

Vec2 BaseUnitView::ShootingPosition() const { return characterModel->ShootingPosition(); }

void BaseUnitView::LookAt(Vec2 worldPosition) { characterModel->LookAt(worldPosition); }

void BaseUnitView::PlayAnimation(std::string_view animParam, Callback<> animEvent, Callback<> onAnimationComplete,
                                 bool useRandomOffset) {
  characterModel->PlayAnimation(animParam, std::move(animEvent), std::move(onAnimationComplete), useRandomOffset);
}

void BaseUnitView::StopAnimation(std::string_view animParam) { characterModel->StopAnimation(animParam); }

void BaseUnitView::SetAnimationSpeed(float speedPercentage) { characterModel->SetAnimationSpeed(speedPercentage); }

void BaseUnitView::PlayDamageEffect(const std::string& floaterString, bool isCrit, Color damageColor) {
  characterModel->PlayDamageBlink(damageColor);
  if (floaters) floaters->SpawnFloater(floaterString, isCrit, GetTransform().Position());
}

void BaseUnitView::PlayScalePunchAnimation() {
  _punchTween.Kill(true);

  // A lethal hit has pooled the unit by now, and its next life is not to begin with a flinch.
  if (!IsLive()) return;
  _punchTween =
      Tweens::PunchScale(characterModel->GetTransform(), scaleStrength, scaleDuration, scaleVibrato, scaleElasticity)
          .SetEase(scaleCurve);
}

void BaseUnitView::PlayUpgradeEffect() {
  // A burst ends without telling its container, which would take a second upgrade for one still playing.
  if (upgradeUnitParticle) upgradeUnitParticle->Play(true);
}

void BaseUnitView::SetConstantTint(Color color) { characterModel->SetColor(color); }

void BaseUnitView::RestoreBackToDefaultColor() { characterModel->RestoreBackToDefaultColor(); }

}  // namespace ingame
