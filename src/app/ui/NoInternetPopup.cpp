/*
 * Fades a popup in and out and wires its retry button, whose listeners last from Show until Hide
 * clears them.
 */
#include "app/ui/NoInternetPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"

namespace app {

REGISTER_TYPE(NoInternetPopup);

void NoInternetPopup::Show(Callback<> onButtonClicked) {
  // Unscaled, so it also runs in a pause. At one second it comes after the default fade of 0.25
  // seconds.
  const auto runLater = [onButtonClicked] { Tweens::DelayedCall(ButtonClickActionDelay, onButtonClicked).Unscaled(); };
  retryButton->OnClick().Add({this, &NoInternetPopup::Hide});
  retryButton->OnClick().Add({this, runLater});
  Fade(true);
}

void NoInternetPopup::Hide() {
  retryButton->OnClick().Clear();
  Fade(false);
}

void NoInternetPopup::Fade(bool isShown) {
  _showHideTween.Kill();
  _showHideTween =
      Tweens::Fade(*canvasGroup, isShown ? 1.f : 0.f, showHideDuration).Unscaled().OnComplete({this, [this, isShown] {
                                                                                                 SetShown(isShown);
                                                                                               }});
}

void NoInternetPopup::SetShown(bool isShown) {
  canvasGroup->SetAlpha(isShown ? 1.f : 0.f);
  canvasGroup->SetBlocksInput(isShown);
  canvasGroup->SetInteractable(isShown);
}

}  // namespace app
