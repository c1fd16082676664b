#pragma once

#include "engine/tween/Tween.h"
#include "sdk/core/SingletonComponent.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace sdk {

/// An overlay that fades in and out on unscaled time. It starts hidden, and blocks input from Show until Hide.
/// The task of a fade also ends when the fade is cut short.
class FadingWindow : public Component {
 public:
  virtual Task<> Show(bool animate);
  virtual Task<> Hide();

 protected:
  void OnCreate() override;
  void OnDisable() override { _fadeTween.Kill(); }

  virtual void OnShowComplete();
  virtual void OnFadeOutComplete() { OnHideComplete(); }
  virtual void OnHideComplete();

 private:
  void SetTakesInput(bool takesInput);
  Task<> FadeTo(float alpha, float duration, Ease ease, Callback<> onComplete);

  Ref<CanvasGroup> canvasGroup;
  float fadeOutDuration = 1.f;
  float fadeInDuration = 1.f;
  Ease fadeOutEase = Ease::Linear;
  Ease fadeInEase = Ease::Linear;
  Tween _fadeTween;

  FIELDS(canvasGroup, Within(fadeOutDuration, 0, 60), Within(fadeInDuration, 0, 60), fadeOutEase, fadeInEase)
};

/// A fading window of which there is one, on the SDK's canvas.
template <class T>
using BaseSdkWindow = SingletonComponent<T, FadingWindow>;

/// Covers the screen while the scenes change.
class SceneTransitionView final : public BaseSdkWindow<SceneTransitionView> {};

/// Tells the player that the network is needed, and offers another try.
class NoInternetWindow final : public BaseSdkWindow<NoInternetWindow> {
 public:
  /// The button hides the window and then runs the action, which may show it again.
  Task<> Show(Callback<> onRetryButton);
  Task<> Hide() override;

 private:
  void OnCreate() override;
  void OnRetryClicked();

  Ref<Button> retryButton;
  Callback<> _onRetry;

  FIELDS_WITH(FadingWindow, Required(retryButton))
};

/// A spinner that keeps the player waiting for the store or the clock.
class SdkBusyWindow final : public BaseSdkWindow<SdkBusyWindow> {
 public:
  Task<> Show(bool animate) override;

 private:
  void OnHideComplete() override;
  void RotateIcon();
  void StopRotatingIcon() { _rotationTween.Kill(); }

  Ref<Transform> rotatingImage;
  Tween _rotationTween;

  FIELDS_WITH(FadingWindow, Required(rotatingImage))
};

}  // namespace sdk
