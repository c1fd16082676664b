#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace engine {

class CameraExtension;
class DrawList;

/// The stages of a camera's late update: the body places it on its target, the noise shakes it.
enum class CameraStage { Body, Noise };

/// An orthographic view of the world, centred on its object. It can trail a target within bounds, shake, and darken or
/// colour the edges of the picture. Screen points are pixels from the lower left; viewport points run from 0 to 1.
class Camera final : public Component {
 public:
  /// The camera that is drawn through: the one enabled last. Null when there is none.
  static Camera* Main();

  /// Half the height of the view, in world units. A screen too slim to show `minimumWidth`, or the frame, gets a larger
  /// one.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize = size; }
  float Aspect() const;
  /// What the camera shows, leaving its shake aside.
  Rect WorldRect() const;

  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreenPoint(Vec2 point) const;
  Vec2 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToViewportPoint(Vec2 point) const;
  Vec2 ViewportToWorldPoint(Vec2 point) const;

  Transform* FollowTarget() const;
  /// Jumps to the target in the next late update, and trails it from then on.
  void SetFollowTarget(Transform* target);
  /// A following camera shows nothing outside this rectangle, or is centred on it where it is too small.
  void SetBounds(std::optional<Rect> worldBounds) { bounds = worldBounds; }
  /// A following camera keeps this rectangle whole in view, between the shares of the screen's height that `topInset`
  /// and `bottomInset` leave to what lies over the world at its top and at its bottom. The view grows as far as that
  /// needs, and the frame wins over the bounds.
  void SetFrame(std::optional<Rect> frame, float topInset = 0, float bottomInset = 0);
  float FrameTopInset() const { return _frameTopInset; }
  float FrameBottomInset() const { return _frameBottomInset; }

  /// The strength of the shake; 0 is still.
  float ShakeAmplitude() const { return _shakeAmplitude; }
  void SetShakeAmplitude(float amplitude) { _shakeAmplitude = amplitude; }

  Color BackgroundColor() const { return backgroundColor; }
  /// What fills a window wider than the widest screen beside the game, covering it and tinted; none leaves it dark.
  const Sprite* SideBackdrop() const { return sideBackdrop; }
  Color SideTint() const { return sideTint; }
  struct SideLook {
    const Sprite* backdrop = nullptr;
    Color tint;
  };
  /// The main camera's side backdrop and tint. Between scenes, while no camera is drawn through, those of the camera
  /// drawn through last stay, so a scene change never bares the sides.
  static SideLook Sides();
  void SetBackgroundColor(Color color) { backgroundColor = color; }
  Color VignetteColor() const { return vignetteColor; }
  void SetVignetteColor(Color color) { vignetteColor = color; }
  /// From 0 (none) to 1.
  float VignetteIntensity() const { return vignetteIntensity; }
  void SetVignetteIntensity(float intensity) { vignetteIntensity = intensity; }

  /// Paints the resting shade and the vignette over the world.
  void DrawVignette(DrawList& list) const;

  /// Extensions run after each stage, in the order they were added.
  void AddExtension(CameraExtension& extension) { _extensions.emplace_back(&extension); }
  void RemoveExtension(const CameraExtension& extension);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Follow(float deltaTime);
  void RunExtensions(CameraStage stage);
  Vec2 HalfExtent() const;
  Vec2 Confined(Vec2 position) const;

  float orthographicSize = 10;
  float minimumWidth = 0;
  Color backgroundColor{0.18f, 0.11f, 0.18f, 1};
  Ref<Transform> followTarget;
  Vec2 followOffset{0};
  float followDamping = 0.5f;  ///< Seconds in which the camera makes up all but a hundredth of its lag.
  std::optional<Rect> bounds;
  float shakeDistance = 0.15f;  ///< World units at amplitude 1.
  float shakeFrequency = 22;
  Color edgeShade{0, 0, 0, 0};  ///< A vignette that is always there, as strong as its alpha.
  Color vignetteColor{0.18f, 0.11f, 0.18f, 1};
  float vignetteIntensity = 0;
  const Sprite* sideBackdrop = nullptr;
  Color sideTint{0.4f, 0.4f, 0.5f, 1};

  std::optional<Rect> _frame;
  float _frameTopInset = 0;
  float _frameBottomInset = 0;
  bool _hasReachedTarget = false;
  float _shakeAmplitude = 0;
  float _shakeTime = 0;
  Vec2 _shakeOffset{0};
  std::vector<Ref<CameraExtension>> _extensions;

  FIELDS(Within(orthographicSize, 0.1, 1000), Within(minimumWidth, 0.1, 1000), backgroundColor, followTarget,
         followOffset, Within(followDamping, 0, 10), bounds, Within(shakeDistance, 0, 10),
         Within(shakeFrequency, 0, 1000), edgeShade, vignetteColor, Within(vignetteIntensity, 0, 1), sideBackdrop,
         sideTint)
};

/// Adjusts the camera beside it after the stages of its late update, while both are enabled. Without a camera beside
/// it, it does nothing.
class CameraExtension : public Component {
 public:
  virtual void PostPipelineStageCallback(Camera& camera, CameraStage stage) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Camera> _camera;
};

}  // namespace engine
