#include "sdk/windows/SdkWindows.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"

namespace sdk {

/// Keeps the SDK's overlays across scene changes.
class SdkCanvas final : public Component {
  void OnCreate() override { Scenes::KeepAcrossScenes(GetGameObject()); }
};

REGISTER_TYPE(SdkCanvas, SceneTransitionView, NoInternetWindow, SdkBusyWindow);
// The start-up and every scene change fade through the cover, and a failed time check asks through the window.
REQUIRE_IN_SCENE("scenes/boot", "SDK Canvas/Scene Transition", SceneTransitionView);
REQUIRE_IN_SCENE("scenes/boot", "SDK Canvas/No Internet Window", NoInternetWindow);

void FadingWindow::OnCreate() {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  canvasGroup->SetAlpha(0.f);
  SetTakesInput(false);
}

Task<> FadingWindow::Show(bool animate) {
  SetTakesInput(true);
  if (animate) return FadeTo(1.f, fadeInDuration, fadeInEase, {this, &FadingWindow::OnShowComplete});

  _fadeTween.Kill();
  OnShowComplete();
  return {};
}

Task<> FadingWindow::Hide() {
  SetTakesInput(false);
  return FadeTo(0.f, fadeOutDuration, fadeOutEase, {this, &FadingWindow::OnFadeOutComplete});
}

void FadingWindow::OnShowComplete() { canvasGroup->SetAlpha(1.f); }
void FadingWindow::OnHideComplete() { canvasGroup->SetAlpha(0.f); }

void FadingWindow::SetTakesInput(bool takesInput) {
  canvasGroup->SetInteractable(takesInput);
  canvasGroup->SetBlocksInput(takesInput);
}

Task<> FadingWindow::FadeTo(float alpha, float duration, Ease ease, Callback<> onComplete) {
  // Whoever waits for the fade that is cut short may start another, so the new one is in place first.
  const Tween fade =
      Tweens::Fade(*canvasGroup, alpha, std::max(0.f, duration)).SetEase(ease).Unscaled().OnComplete(onComplete);
  std::exchange(_fadeTween, fade).Kill();
  co_await fade.Finished();

  // A scene change kills every tween, which must not leave a window half faded for good.
  if (_fadeTween == fade && !canvasGroup->BlocksInput() && canvasGroup->Alpha() > 0.f) OnHideComplete();
}

void NoInternetWindow::OnCreate() {
  BaseSdkWindow<NoInternetWindow>::OnCreate();
  retryButton->OnClick().Add({this, &NoInternetWindow::OnRetryClicked});
}

Task<> NoInternetWindow::Show(Callback<> onRetryButton) {
  _onRetry = std::move(onRetryButton);
  return FadingWindow::Show(true);
}

Task<> NoInternetWindow::Hide() {
  _onRetry = nullptr;
  return FadingWindow::Hide();
}

void NoInternetWindow::OnRetryClicked() {
  const Callback<> retry = _onRetry;
  Hide();
  retry();
}

Task<> SdkBusyWindow::Show(bool animate) {
  RotateIcon();
  return FadingWindow::Show(animate);
}

void SdkBusyWindow::OnHideComplete() {
  FadingWindow::OnHideComplete();
  StopRotatingIcon();
}

void SdkBusyWindow::RotateIcon() {
  StopRotatingIcon();
  _rotationTween = Tweens::Rotate(*rotatingImage, -180.f, 1.f)
                       .Relative()
                       .SetLoops(Tween::Forever, LoopType::Incremental)
                       .SetEase(Ease::Linear)
                       .Unscaled()
                       .OnKill({rotatingImage.Get(), [icon = rotatingImage] { icon->SetLocalRotation(0.f); }});
}

}  // namespace sdk
