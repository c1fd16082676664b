#pragma once

#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace sdk {

/// A full-screen picture with a progress bar. It moves on unscaled time.
class LoadingScreen final : public Component {
 public:
  Task<> Show(bool animate);

  /// Without the animation it only turns invisible, and goes on blocking input.
  Task<> Hide(bool animate);
  bool IsActive() const { return _isActive; }

  /// Animates the bar to `value`. For a full bar, `onBarFull` runs when the animation completes and again when it is
  /// disposed of, or once if it is cut short.
  void SetLoadingFill(float value, Callback<> onBarFull = {}, bool hideWhenFinished = false);
  void StartAnimatingLoadingText();

 private:
  void OnDisable() override;
  Task<bool> FadeTo(float alpha);

  Ref<Image> loadingFillBarImage;
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> loadingTextMesh;
  PositionalText<0> loadingText;
  float showHideDuration = 0.25f;
  float fillAnimationDuration = 0.35f;
  Ease fillAnimationEase = Ease::OutCirc;
  bool _isActive = false;
  Tween _fillTween;
  Tween _showHideTween;
  Tween _loadingTextTween;

  FIELDS(Required(loadingFillBarImage), Required(canvasGroup), Required(loadingTextMesh), loadingText,
         Within(showHideDuration, 0, 60), Within(fillAnimationDuration, 0, 60), fillAnimationEase)
};

}  // namespace sdk
