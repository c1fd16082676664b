/*
 * Gives the level's code one place to reach the camera, forwarding calls to the registered
 * controller. The controller and the objects to be kept in view are held statically, so they
 * register without needing a service instance. A controller must be registered before the
 * rectangle, world-to-screen, follow, shake or vignette calls, which use it unchecked.
 */
#include "ingame/camera/CameraService.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ingame/camera/MainCameraController.h"

namespace ingame {
namespace {

std::vector<Ref<KeptInView>> keptInView;

}  // namespace

REGISTER_TYPE(CameraService);

void CameraService::Register(MainCameraController& controller) { _cameraController = &controller; }

void CameraService::Deregister(const MainCameraController& controller) {
  // Clears the handle just for the controller that holds it, so a late farewell from an old one
  // does not drop its successor.
  if (_cameraController == &controller) _cameraController = nullptr;
}

void CameraService::Register(KeptInView& kept) { keptInView.emplace_back(&kept); }

void CameraService::Deregister(const KeptInView& kept) {
  // Sweeps out entries whose object is gone along with the one asked for.
  std::erase_if(keptInView, [&](const Ref<KeptInView>& known) { return !known || known.Get() == &kept; });
}

std::optional<Rect> CameraService::KeptInViewBounds() {
  std::optional<Rect> all;
  for (const Ref<KeptInView>& kept : keptInView) {
    const std::optional<Rect> bounds = kept ? kept->WorldBounds() : std::nullopt;
    // Starts from the first real bounds, since a union with a default rectangle would stretch the
    // result to include it.
    if (bounds) all = all ? all->Union(*bounds) : *bounds;
  }
  return all;
}

// The height offset comes before the width offset. Sizes grow about the centre, so a height offset
// of 2 moves the top and bottom by 1 each. For a view 10 high with a top inset of 0.1, a margin of
// 0.5 then lowers the top by 0.5 + 1 = 1.5.
Rect CameraService::GetInGameCameraRect(float xPositionOffset, float yPositionOffset, float heightOffset,
                                        float widthOffset, float topMargin) const {
  const Camera& camera = _cameraController->GetCamera();
  const Rect view = camera.WorldRect();
  Rect rect = Rect::Around(view.Center() + Vec2(xPositionOffset, yPositionOffset),
                           view.Size() + Vec2(widthOffset, heightOffset));
  // The bands of the HUD and of the resting touch stick are not the level's to show: what is kept in this rect, the
  // wave markers, would hide under them.
  rect.max.y -= topMargin + view.Height() * camera.FrameTopInset();
  rect.min.y += view.Height() * camera.FrameBottomInset();
  return rect;
}

Vec2 CameraService::WorldToScreenPoint(Vec2 position) const {
  return _cameraController->GetCamera().WorldToScreenPoint(position);
}

Vec2 CameraService::RectTransformWorldToScreenPoint(const RectTransform& rect) const { return ScreenPosition(rect); }

Vec2 CameraService::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint) const {
  return ScreenToWorldPoint(rect, screenPoint);
}

void CameraService::SetFollowTarget(Transform* target) { _cameraController->GetCamera().SetFollowTarget(target); }

void CameraService::ShakeCamera(const CameraShakeSettings& settings) { _cameraController->ShakeCamera(settings); }

void CameraService::ShowVignette(const ShowVignetteSettings& settings) { _cameraController->Vignette().Show(settings); }

}  // namespace ingame
