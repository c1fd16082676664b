#pragma once

#include "app/services/ServiceField.h"
#include "engine/tween/Curve.h"

namespace engine {
class Text;
}

namespace ingame {

class UnitService;

struct DamageFloaterAnimationSettings {
  Curve posCurve;  ///< Eases the whole animation.
  float duration = 0.f;
  float yOffset = 0.2f;
  float movementAmount = 1.f;
  float randomXOffset = 0.f;

  FIELDS(posCurve, Within(duration, 0.05, 10), Within(yOffset, -10, 10), Within(movementAmount, -10, 10),
         Within(randomXOffset, 0, 10))
};

/// A pooled text that rises from a unit that was hit, and then shrinks away.
class DamageFloater final : public Component {
 public:
  void Play(const std::string& floaterText, bool isCrit, Vec2 position, const DamageFloaterAnimationSettings& settings);
  void ReturnToPool();

 private:
  Ref<Transform> textTransform;
  Ref<Text> text;
  Color normalColor;
  Color critColor;
  InGameServiceField<UnitService> _unitService;

  FIELDS(Required(textTransform), Required(text), normalColor, critColor)
};

/// Sends up a unit's floaters.
class FloaterController final : public Component {
 public:
  void SpawnFloater(const std::string& floaterText, bool isCrit, Vec2 position);

 private:
  InGameServiceField<UnitService> _unitService;
};

}  // namespace ingame
