/*
 * Once a frame this works out how much of the screen's top and bottom is taken, and hands the
 * camera the world rectangle to show in what remains. The rectangle comes from CameraService, with
 * which the kept objects and the controller itself register while they are enabled. A shake runs
 * beside this: a timer bounds it, and the timer's stop sets the amplitude back to 0. The vignette
 * is a chain of tweens in which each step starts the next.
 */
#include "ingame/camera/MainCameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "ingame/camera/CameraService.h"
#include "ingame/touch_stick/TouchStickController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(VignetteHandler, KeptInView, MainCameraController);
// The hero and the level follow the camera that registers with CameraService.
REQUIRE_IN_SCENE("scenes/ingame", "Camera", MainCameraController);

void VignetteHandler::Show(const ShowVignetteSettings& settings) {
  if (!volume) return Logger::LogError(this, "Vignette profile could not found under the volume!");

  // The durations are copied into the callbacks, which run after Show has returned, when
  // `settings` may be gone.
  const auto hide = [this, duration = settings.hideDuration] {
    _hideTween.Kill();
    _hideTween = FadeTo(0.f, duration);
  };
  const auto hideAfterDelay = [this, hide, delay = settings.idleDuration] {
    _idleTween = Tweens::DelayedCall(delay, {this, hide}).Unscaled();
  };
  _showTween.Kill();
  volume->SetVignetteColor(settings.color);
  _showTween =
      FadeTo(settings.intensity, settings.showDuration).SetEase(settings.ease).OnComplete({this, hideAfterDelay});
}

Tween VignetteHandler::FadeTo(float intensity, float duration) {
  return Tweens::To(*volume, &Camera::VignetteIntensity, &Camera::SetVignetteIntensity, intensity, duration);
}

void VignetteHandler::OnDisable() {
  // The fade-in and the wait go first, so that neither can start a further step once the fade-out
  // has been dealt with.
  _showTween.Kill();
  _idleTween.Kill();
  _hideTween.Kill(true);
}

void MainCameraController::OnCreate() {
  _shakeTimer =
      CountdownTimer::Create("Camera Shake Timer", 0.f)->OnStop({this, &MainCameraController::StopCameraShake});
}

// Only the object's own scale counts, and its rotation is taken as 0. Art from (-1, 0) to (1, 2)
// at position (3, 0) and scale 2 gives (1, 0) to (5, 4).
std::optional<Rect> KeptInView::WorldBounds() const {
  const Puppet* puppet = GetComponent<Puppet>();
  if (!puppet || !puppet->Art()) return std::nullopt;
  const Transform& transform = GetTransform();
  return Affine::Compose(transform.Position(), 0.f, transform.LocalScale()).Bounds(puppet->Art()->Bounds());
}

void KeptInView::OnEnable() { CameraService::Register(*this); }

void KeptInView::OnDisable() { CameraService::Deregister(*this); }

void MainCameraController::OnAssembled() {
  const Rect& margins = keptMargins;
  const std::string written =
      fmt::format("[{}, {}, {}, {}]", margins.min.x, margins.min.y, margins.max.x, margins.max.y);
  if (margins.min.x > 0.f || margins.min.y > 0.f || margins.max.x < 0.f || margins.max.y < 0.f) {
    Assets::RefuseValue(&keptMargins, "keptMargins",
                        written +
                            " would take room from what is kept in view; its left and bottom must be at most 0, "
                            "and its right and top at least 0");
  }
  // Past a few units, the room would shrink the level on the screen to a strip.
  constexpr float MaxMargin = 5.f;
  // With the signs right, each term is a corner's distance from 0. Margins of [-2, -1, 3, 6] give
  // 6 and are refused, while exactly 5 passes.
  if (std::max({-margins.min.x, -margins.min.y, margins.max.x, margins.max.y}) <= MaxMargin) return;
  Assets::RefuseValue(&keptMargins, "keptMargins",
                      fmt::format("{} is out of bounds; each corner must be at most {} from 0", written, MaxMargin));
}

void MainCameraController::OnEnable() { CameraService::Register(*this); }

void MainCameraController::OnDisable() { CameraService::Deregister(*this); }

void MainCameraController::ShakeCamera(const CameraShakeSettings& settings) {
  cameraComponent->SetShakeAmplitude(settings.intensity);
  // Restarting gives the newest shake its full duration, whatever was left of the one before.
  _shakeTimer->SetDuration(settings.duration)->Restart();
}

float MainCameraController::ShownBannerPixels() const {
  float lowest = 0.f;
  for (const Ref<Transform>& banner : bannersAbove) {
    if (!banner || !banner->GetGameObject().IsActiveInHierarchy()) continue;
    // A banner faded out by its own CanvasGroup is still active, but takes no room.
    if (const CanvasGroup* group = banner->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0.f) continue;
    // Screen y grows upwards: on a screen 2000 high, a banner whose lower edge is at 1700 reaches
    // 300 down.
    lowest = std::max(lowest, Screen::Height() - ScreenRect(*banner).min.y);
  }
  return lowest;
}

void MainCameraController::OnLateUpdate() {
  const std::optional<Rect> kept = CameraService::KeptInViewBounds();
  const float scale = Canvas::ScaleFor(std::nullopt);
  const float shown = ShownBannerPixels();
  // The clearance belongs to a banner, so without one nothing is added and the room eases back to
  // 0.
  const float wanted = shown > 0.f ? shown + clearance * scale : 0.f;
  // All but a hundredth of the way in `bannerEaseSeconds`, as the camera follows.
  const float left = bannerEaseSeconds > 0.f ? std::pow(0.01f, Time::UnscaledDelta() / bannerEaseSeconds) : 0.f;
  // `left` is the share of the old value that stays. With 0.3 seconds of easing, a frame of 0.15
  // leaves 0.1, so from 0 towards 300 it reaches 270; two such frames leave 0.01, the same as one
  // of 0.3.
  _bannerPixels = std::lerp(wanted, _bannerPixels, left);
  // The larger one wins, as HUD and banner overlap. With a height of 2000, a safe area up to 1900,
  // a HUD of 150 and scale 1, the HUD needs 250, and a banner at 300 replaces that.
  const float hudPixels = std::max(Screen::Height() - Screen::SafeArea().max.y + hudHeight * scale, _bannerPixels);
  const float stickPixels = stick ? stick->RestTop() + clearance * scale : 0.f;
  const std::optional<Rect> frame =
      kept ? std::optional(Rect{kept->min + keptMargins.min, kept->max + keptMargins.max}) : std::nullopt;
  // The camera takes both strips as fractions of the screen's height: 300 of 2000 pixels is 0.15.
  cameraComponent->SetFrame(frame, hudPixels / Screen::Height(), stickPixels / Screen::Height());
}

void MainCameraController::StopCameraShake() { cameraComponent->SetShakeAmplitude(0.f); }

}  // namespace ingame
