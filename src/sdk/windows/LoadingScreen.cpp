/*
 * Fades a full-screen cover in and out, fills its bar and adds moving dots to its text. Show and
 * Hide set _isActive before they wait for a fade and read it again afterwards, since the other may
 * have been called meanwhile. The fade, the bar and the dots each have a tween of their own, and
 * starting one again kills its predecessor.
 */
#include "sdk/windows/LoadingScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace sdk {

REGISTER_TYPE(LoadingScreen);

Task<> LoadingScreen::Show(bool animate) {
  _isActive = true;
  loadingFillBarImage->SetFillAmount(0.f);
  canvasGroup->SetBlocksInput(true);
  loadingTextMesh->SetText(loadingText.Resolve());

  canvasGroup->SetAlpha(animate ? 0.f : 1.f);
  if (animate) co_await FadeTo(1.f);
  if (_isActive) StartAnimatingLoadingText();
}

Task<> LoadingScreen::Hide(bool animate) {
  _isActive = false;
  if (!animate) {
    canvasGroup->SetAlpha(0.f);
    co_return;
  }

  // Also when a scene change kills the fade; but not when the screen was shown again meanwhile.
  co_await FadeTo(0.f);
  if (_isActive || _showHideTween.IsPlaying()) co_return;
  canvasGroup->SetAlpha(0.f);
  canvasGroup->SetBlocksInput(false);
  _loadingTextTween.Kill();
  loadingTextMesh->SetText(loadingText.Resolve());
}

Task<bool> LoadingScreen::FadeTo(float alpha) {
  const Tween fade = Tweens::Fade(*canvasGroup, alpha, showHideDuration).Unscaled();
  // The new fade is stored before the old one is killed, so whoever wakes from that kill already
  // finds the new one in _showHideTween.
  std::exchange(_showHideTween, fade).Kill();
  return fade.Finished();
}

void LoadingScreen::SetLoadingFill(float value, Callback<> onBarFull, bool hideWhenFinished) {
  const Callback<> finish{this, [this, value, onBarFull, hideWhenFinished] {
                            loadingFillBarImage->SetFillAmount(value);
                            // A value of 0.6 only sets the bar; from 1 on the screen may hide and
                            // onBarFull runs.
                            if (value < 1.f) return;
                            if (hideWhenFinished) Hide(true);
                            onBarFull();
                          }};
  _fillTween.Kill();
  _fillTween = Tweens::Fill(*loadingFillBarImage, value, fillAnimationDuration)
                   .SetEase(fillAnimationEase)
                   .Unscaled()
                   .OnComplete(finish)
                   .OnKill(finish);
}

void LoadingScreen::StartAnimatingLoadingText() {
  const auto showDots = [this](int count) {
    // With a count of 2, a text "Loading" reads "Loading..".
    loadingTextMesh->SetText(loadingText.Resolve() + std::string(count, '.'));
  };
  _loadingTextTween.Kill();
  _loadingTextTween = Tweens::Count(0, 3, 1.f, {this, showDots}).SetLoops(Tween::Forever).SetLink(this).Unscaled();
}

void LoadingScreen::OnDisable() {
  _showHideTween.Kill(true);
  _fillTween.Kill(true);
  _loadingTextTween.Kill();
}

}  // namespace sdk
