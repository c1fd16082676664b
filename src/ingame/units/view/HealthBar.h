#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class Image;
}

namespace ingame {

/// A bar for health or progress. A loss shows at once, and leaves a white trail that drains after a moment.
class HealthBar final : public Component {
 public:
  /// From 0 to 1.
  void SetFill(float value);
  void ChangeColor(Color value);

  void SetGreenBarFill(float value);
  void SetWhiteBarFill(float value);
  void TryShow(float targetValue);
  void TryHide();

 private:
  void OnAssembled() override;
  void OnDisable() override;

  void PlayGreenBarAnimation(float value);
  void PlayWhiteBarAnimation(float value);

  Ref<Image> mainBar;
  Ref<Image> whiteBar;
  Color color;
  bool hideIfFull = false;
  float minFillThreshold = 0.f;  ///< The least that shows of a value above 0.
  bool useWhiteBarAnimation = true;
  bool useGreenBarFillAnimation = false;
  float greenBarAnimationDuration = 0.3f;
  float whiteBarAnimationDuration = 0.3f;
  float whiteBarAnimationDelay = 0.f;

  Tween _whiteBarTween;
  Tween _greenBarTween;

  FIELDS(mainBar, Apart(whiteBar, mainBar), color, hideIfFull, Within(minFillThreshold, 0, 1), useWhiteBarAnimation,
         useGreenBarFillAnimation, Within(greenBarAnimationDuration, 0, 60), Within(whiteBarAnimationDuration, 0, 60),
         Within(whiteBarAnimationDelay, 0, 60))
};

}  // namespace ingame
