#pragma once

#include "app/units/UnitSettings.h"
#include "engine/tween/Tween.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Camera;
}

namespace ingame {

class TouchStickController;

/// Flashes a colour round the edge of the picture.
class VignetteHandler final : public Component {
 public:
  /// The wait and the fade-out of an earlier flash run on.
  void Show(const ShowVignetteSettings& settings);

 private:
  void OnDisable() override;
  Tween FadeTo(float intensity, float duration);

  Ref<Camera> volume;

  Tween _showTween;
  Tween _idleTween;
  Tween _hideTween;

  FIELDS(Required(volume))
};

/// Asks the level's camera to keep it whole in view, as far as the art of the puppet on its object reaches, while it
/// is enabled. The clips of its parents are left out, so that a wobbling portal doesn't shake the view.
class KeptInView final : public Component {
 public:
  /// In world units; none while the puppet shows no art.
  std::optional<Rect> WorldBounds() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The level's camera. While it is enabled, the camera service speaks for it. It keeps what asks for it in view, below
/// the HUD and any banner shown under it, and above the resting touch stick.
class MainCameraController final : public Component {
 public:
  Camera& GetCamera() const { return *cameraComponent; }
  VignetteHandler& Vignette() const { return *vignetteHandler; }

  /// Replaces a running shake.
  void ShakeCamera(const CameraShakeSettings& settings);
  void StopCameraShake();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  /// The margins are room round what is kept in view: one that points inwards would cut a portal or the town house.
  void OnAssembled() override;
  /// How far down from the top of the screen the lowest of the shown banners reaches; 0 with none.
  float ShownBannerPixels() const;

  Ref<Camera> cameraComponent;
  Ref<VignetteHandler> vignetteHandler;
  /// Reference pixels at the top of the safe area that the HUD lies over.
  float hudHeight = 0.f;
  /// World units added to the corners of what is kept in view: left and bottom from -5 to 0, right and top from 0 to 5.
  Margins keptMargins;
  Ref<TouchStickController> stick;
  /// Reference pixels kept clear between what is kept in view and the resting stick, or a banner: at most 400, a fifth
  /// of the screen's height, beyond which the level would shrink to a strip.
  float clearance = 0.f;
  /// Banners that, while shown, what is kept in view also stays below. The view makes room for them in about
  /// `bannerEaseSeconds`, and gives it back as gently once they are gone.
  std::vector<Ref<Transform>> bannersAbove;
  float bannerEaseSeconds = 0.3f;

  /// Screen pixels from the top that the banners are given now.
  float _bannerPixels = 0.f;
  CountdownTimer::Ptr _shakeTimer;

  FIELDS(Required(cameraComponent), Required(vignetteHandler), Within(hudHeight, 0, 1000), keptMargins, stick,
         Within(clearance, 0, 400), Distinct(bannersAbove), Within(bannerEaseSeconds, 0, 10))
};

}  // namespace ingame
