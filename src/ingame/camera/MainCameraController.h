#pragma once

#include "app/units/UnitSettings.h"
#include "engine/tween/Tween.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Camera;
}

namespace ingame {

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

  FIELDS(volume)
};

/// The level's camera. While it is enabled, the camera service speaks for it.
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

  Ref<Camera> cameraComponent;
  Ref<VignetteHandler> vignetteHandler;

  CountdownTimer::Ptr _shakeTimer;

  FIELDS(cameraComponent, vignetteHandler)
};

}  // namespace ingame
