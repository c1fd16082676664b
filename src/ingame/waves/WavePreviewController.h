#pragma once

#include "engine/tween/Curve.h"
#include "ingame/waves/Events.h"
#include "ingame/waves/WavePreviewMovementHandler.h"

namespace engine {
class Image;
}

namespace ingame {

class CameraService;

/// Pops a preview marker in and out.
class WavePreviewAnimationHandler final : public Component {
 public:
  void Initialize();
  void PlayInAnimation();
  void PlayOutAnimation();

 private:
  void OnDisable() override { _tween.Kill(true); }

  float inDuration = 0.f;
  float outDuration = 0.f;
  Curve inEaseCurve;
  Curve outEaseCurve;
  Ref<Transform> viewParent;
  Vec2 _initScale{1.f};
  Tween _tween;

  FIELDS(Within(inDuration, 0, 60), Within(outDuration, 0, 60), inEaseCurve, outEaseCurve, Required(viewParent))
};

/// Shows, during the build time, what will come from a spawn point and how soon, and points the way to it.
class WavePreviewController final : public Component {
 public:
  void Initialize(Vec2 spawnerPosition);

  /// The marker pops in after a delay.
  void Show(const Sprite* icon);
  void Hide();

  /// In world units.
  Vec2 SizeDelta() const { return _sizeDelta; }
  /// Null until the marker is initialised.
  const WavePreviewMovementHandler* MovementHandler() const { return _movementHandler ? &*_movementHandler : nullptr; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  void HandleWaveCountDownStart(const WaveCountDownStartedEvent& event) { _leftTimeTimer = event.CountdownTimer; }
  void HandleWaveCountDownEnd() { _leftTimeTimer.reset(); }
  void HandleTargetPointer(const WavePreviewMovementHandler& movement);

  Ref<Image> iconImage;
  Ref<RectTransform> iconCanvasTransform;
  Ref<WavePreviewAnimationHandler> animationHandler;
  Ref<Transform> directionPointer;
  Ref<Image> leftTimeFillImage;
  bool enableConsoleDebugger = false;

  Vec2 _sizeDelta{0.f};
  Vec2 _spawnerPosition{0.f};
  bool _isActive = false;
  std::optional<WavePreviewMovementHandler> _movementHandler;
  Tween _delayedShow;
  CountdownTimer::Ptr _leftTimeTimer;
  InGameServiceField<CameraService> _cameraService;
  InGameServiceField<WavePreviewService> _wavePreviewService;

  FIELDS(Required(iconImage), Required(iconCanvasTransform), Required(animationHandler), Required(directionPointer),
         Required(leftTimeFillImage), enableConsoleDebugger)
};

}  // namespace ingame
