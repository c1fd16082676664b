#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace app {

/// A popup with a retry button. It fades on real time, so it works in a pause.
class NoInternetPopup final : public Component {
 public:
  static constexpr float ButtonClickActionDelay = 1.f;

  /// The button hides the popup, and runs the action a moment later.
  void Show(Callback<> onButtonClicked);
  void Hide();

 private:
  void OnCreate() override { SetShown(false); }
  void Fade(bool isShown);
  void SetShown(bool isShown);

  Ref<Button> retryButton;
  Ref<CanvasGroup> canvasGroup;
  float showHideDuration = 0.25f;
  Tween _showHideTween;

  FIELDS(Required(retryButton), Required(canvasGroup), Within(showHideDuration, 0, 60))
};

}  // namespace app
