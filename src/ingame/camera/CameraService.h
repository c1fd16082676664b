#pragma once

#include "app/services/BaseService.h"

namespace app {
struct CameraShakeSettings;
struct ShowVignetteSettings;
}  // namespace app

namespace ingame {

class KeptInView;
class MainCameraController;

/// The level's one handle on its camera. It may be used while the level's scene is enabled.
class CameraService final : public BaseService, public IInGameService {
 public:
  static void Register(MainCameraController& controller);
  static void Deregister(const MainCameraController& controller);
  static void Register(KeptInView& kept);
  static void Deregister(const KeptInView& kept);
  /// What the camera keeps whole in view, put together; none while nothing asks for it.
  static std::optional<Rect> KeptInViewBounds();

  /// What the camera shows between the HUD and the resting touch stick, moved and resized. The margin lowers only its
  /// top edge further.
  Rect GetInGameCameraRect(float xPositionOffset = 0.f, float yPositionOffset = 0.f, float heightOffset = 0.f,
                           float widthOffset = 0.f, float topMargin = 0.f) const;

  Vec2 WorldToScreenPoint(Vec2 position) const;
  Vec2 RectTransformWorldToScreenPoint(const RectTransform& rect) const;
  Vec2 ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint) const;

  void SetFollowTarget(Transform* target);
  void ShakeCamera(const CameraShakeSettings& settings);
  void ShowVignette(const ShowVignetteSettings& settings);

 private:
  static inline Ref<MainCameraController> _cameraController;
};

}  // namespace ingame
