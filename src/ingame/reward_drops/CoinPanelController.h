/*
 * Declares a HUD panel for a coin count that callers show or hide, set to a number or raise by
 * one, and whose icon's transform they can read.
 */
#pragma once

#include "app/services/ServiceField.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

namespace ingame {

class InGameUiService;

/// The HUD's count of the level's coins, which shows while coins fly into it.
class CoinPanelController final : public Component {
 public:
  void Show();
  void Hide();
  // Counts on from the number held in _currentShownValue, not from any wallet: from 7 it calls
  // SetValue(8), so coins can be added one by one.
  void IncreaseValue() { SetValue(_currentShownValue + 1); }
  void SetValue(int coinAmount);
  Transform& IconTransform() const { return *iconTransform; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Transform> animationParent;
  float punchStrength = 0.f;
  float duration = 0.f;
  Ref<Text> resourceText;
  Ref<Transform> iconTransform;
  Ref<TweenAnimation> enableAnimation;
  Ref<TweenAnimation> disableAnimation;

  int _currentShownValue = 0;
  Tween _tween;
  InGameServiceField<InGameUiService> _uiService;

  FIELDS(Required(animationParent), Within(punchStrength, -10, 10), duration, Required(resourceText),
         Required(iconTransform), Required(enableAnimation), Required(disableAnimation))
};

}  // namespace ingame
