/*
 * Shows health as a main bar with an optional white bar that follows it after a delay. Each
 * SetFill wakes the bar if health is below full, then updates both; a full bar may hide itself
 * again.
 */
#include "ingame/units/view/HealthBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace ingame {

REGISTER_TYPE(HealthBar);

void HealthBar::OnAssembled() {
  if (!mainBar) throw ContentError("a health bar needs a mainBar");
  ChangeColor(color);
}

void HealthBar::SetFill(float value) {
  // The bar must be active before the fills are set, since the white bar jumps to its value
  // instead of sliding while it is not live.
  TryShow(value);
  // A sliver of health stays visible: with a threshold of 0.1, 0.02 is drawn as 0.1, while exactly
  // 0 is drawn empty.
  const float shown = value == 0.f ? 0.f : std::max(value, minFillThreshold);
  SetGreenBarFill(shown);
  SetWhiteBarFill(shown);
}

void HealthBar::ChangeColor(Color value) {
  color = value;
  mainBar->SetColor(value);
}

void HealthBar::SetGreenBarFill(float value) {
  const float current = mainBar->FillAmount();
  // Going from empty to full is set at once, while a gain from 0.4 to 1 may slide.
  const bool isRefill = value >= 1.f && current <= 0.f;
  if (useGreenBarFillAnimation && value >= current && !isRefill) return PlayGreenBarAnimation(value);

  // A gain that is still sliding in would paint over this value.
  _greenBarTween.Kill();
  mainBar->SetFillAmount(value);
  TryHide();
}

void HealthBar::SetWhiteBarFill(float value) {
  if (!whiteBar) return;

  if (useWhiteBarAnimation) {
    PlayWhiteBarAnimation(value);
  } else {
    whiteBar->SetFillAmount(0.f);
  }
}

void HealthBar::TryShow(float targetValue) {
  if (targetValue < 1.f) SetActive(true);
}

void HealthBar::TryHide() {
  if (hideIfFull && mainBar->FillAmount() >= 1.f) SetActive(false);
}

void HealthBar::OnDisable() {
  _whiteBarTween.Kill(true);
  _greenBarTween.Kill(true);
}

void HealthBar::PlayGreenBarAnimation(float value) {
  _greenBarTween.Kill();
  _greenBarTween = Tweens::Fill(*mainBar, value, greenBarAnimationDuration)
                       .SetId("Health Bar Green Bar Animation")
                       .OnComplete({this, &HealthBar::TryHide});
}

void HealthBar::PlayWhiteBarAnimation(float value) {
  _whiteBarTween.Kill();
  if (!IsLive()) return whiteBar->SetFillAmount(value);

  _whiteBarTween = Tweens::Fill(*whiteBar, value, whiteBarAnimationDuration)
                       .SetDelay(whiteBarAnimationDelay)
                       .SetId("Health Bar White Bar Sequence");
}

}  // namespace ingame
