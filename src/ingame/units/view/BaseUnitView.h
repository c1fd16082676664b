#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace ingame {

class CharacterModel;
class FloaterController;
class ParticleContainer;

/// All that game logic knows of a unit's looks.
class BaseUnitView final : public Component {
 public:
  ingame::CharacterModel& CharacterModel() const { return *characterModel; }
  Vec2 ShootingPosition() const;
  void LookAt(Vec2 worldPosition);

  /// Sets an animator's bool, and replaces the callbacks for the clip's event and its end. An empty name does nothing.
  void PlayAnimation(std::string_view animParam, Callback<> animEvent = {}, Callback<> onAnimationComplete = {},
                     bool useRandomOffset = false);
  void StopAnimation(std::string_view animParam);
  void SetAnimationSpeed(float speedPercentage);

  void PlayDamageEffect(const std::string& floaterString, bool isCrit, Color damageColor);
  void PlayScalePunchAnimation();
  void PlayUpgradeEffect();
  void SetConstantTint(Color color);
  void RestoreBackToDefaultColor();

 private:
  void OnDisable() override { _punchTween.Kill(true); }

  Ref<ingame::CharacterModel> characterModel;
  Ref<FloaterController> floaters;
  Ref<ParticleContainer> upgradeUnitParticle;
  float scaleStrength = -0.3f;
  float scaleDuration = 0.25f;
  int scaleVibrato = 3;
  float scaleElasticity = 1.f;
  Curve scaleCurve;
  Tween _punchTween;

  FIELDS(Required(characterModel), floaters, upgradeUnitParticle, Within(scaleStrength, -10, 10),
         Within(scaleDuration, 0, 60), scaleVibrato, scaleElasticity, scaleCurve)
};

}  // namespace ingame
