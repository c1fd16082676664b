#pragma once

#include "app/services/ServiceField.h"

namespace engine {
class Canvas;
}

namespace metagame {

/// How the map and the interface are scaled on a screen of one shape.
struct CameraReferenceSettings {
  float AspectRatio() const { return resolution.x / resolution.y; }

  Vec2 resolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;
  float orthographicSize = 10.f;

  FIELDS(Within(resolution, 1, 100000), Within(matchWidthOrHeight, 0, 1), Within(orthographicSize, 0.1, 1000))
};

/// Moves the map's camera to a height.
struct MoveCameraYPosRequest {
  /// Makes the request and has the camera service carry it out.
  static MoveCameraYPosRequest Create(float yPos);

  float YPos = 0.f;
};

/// Has the camera service scale a canvas to the screen's shape.
class CanvasScaleController final : public Component {
 public:
  Canvas& GetCanvas() const { return *canvas; }

 private:
  void OnStart() override;

  Ref<Canvas> canvas;

  FIELDS(Required(canvas))
};

/// Runs the camera's adjustments before the first frame, and again when the screen has another size.
class CameraController final : public Component {
 public:
  void SetCameraAdjustments(Callback<> adjustments) { _cameraAdjustments = std::move(adjustments); }

 private:
  void OnLateUpdate() override;

  Callback<> _cameraAdjustments;
  Vec2 _adjustedScreenSize{0.f};
};

/// Fits the world map's camera and the canvas to the screen, by blending three reference shapes, and knows how high and
/// how low the camera may go.
class CameraService final : public BaseService, public IMetaGameService {
 public:
  float UpperBound() const { return _topLevelY.value_or(upperBound); }
  float LowerBound() const { return lowerBound; }
  /// The most that the camera shows above and below where it rests, on a screen of any shape: those between the
  /// reference shapes blend the references' sizes.
  float LargestOrthographicSize() const { return std::max(iphone.orthographicSize, standard.orthographicSize); }

  void ApplyAllAdjustments();
  void AdjustScreenMatchWithOrHeight();

  /// Only the lower bound applies.
  void OnMoveCameraYPosEvent(MoveCameraYPosRequest request) const;

  /// Refuses a reference whose shape is not that of the screens it is for: the standard is for its shape and wider
  /// ones, up to the widest screen, and the slim and the iphone for those slimmer than the standard.
  void Check() const override;

 private:
  void Initialize() override;
  void AdjustOrthographicSize() const;
  void SetUpperBound();

  /// 0 for a screen shaped like the reference, 1 for one shaped like the standard.
  float GetCurrentScreenAspectLerp(const CameraReferenceSettings& reference) const;

  float upperBound = 600.f;
  float lowerBound = 4.f;
  CameraReferenceSettings standard;
  CameraReferenceSettings slim;
  CameraReferenceSettings iphone;

  std::optional<float> _topLevelY;
  Ref<CanvasScaleController> _canvasScaleController;

  FIELDS_WITH(BaseService, upperBound, lowerBound, standard, slim, iphone)
};

}  // namespace metagame
