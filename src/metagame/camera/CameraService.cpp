/*
 * Scales the canvas and the world map's camera to the screen by blending settings between a
 * slimmer reference shape and the standard one. Initialize creates a controller that runs all
 * adjustments on its first late update and again after the screen changes size. The canvas also
 * asks for its own scaling when it starts. The same service moves the camera to a requested height
 * and takes its upper bound from the map's last level.
 */
#include "metagame/camera/CameraService.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "metagame/world_map/LevelDots.h"
#include "metagame/world_map/WorldMapVisualService.h"

namespace metagame {

REGISTER_TYPE(CanvasScaleController, CameraService);
ASKS_WHEN_ENABLED(CanvasScaleController, CameraService);
REQUIRE_IN_SCENE("scenes/metagame", "Canvas", CanvasScaleController);

MoveCameraYPosRequest MoveCameraYPosRequest::Create(float yPos) {
  const MoveCameraYPosRequest request{yPos};
  // Carried out at once, so the camera has moved by the time the caller gets the request back.
  MetaGameServiceField<CameraService>()->OnMoveCameraYPosEvent(request);
  return request;
}

void CanvasScaleController::OnStart() { MetaGameServiceField<CameraService>()->AdjustScreenMatchWithOrHeight(); }

// A late update follows every start, so the map has been built by then.
void CameraController::OnLateUpdate() {
  // The stored size starts at zero, so the first late update counts as a change.
  if (std::exchange(_adjustedScreenSize, Screen::Size()) != Screen::Size()) _cameraAdjustments();
}

void CameraService::Initialize() {
  // Until SetUpperBound finds a dot, UpperBound falls back to the configured value.
  _topLevelY.reset();
  auto& controller = GameObject::Create("Camera Controller").AddComponent<CameraController>();
  controller.SetCameraAdjustments({this, &CameraService::ApplyAllAdjustments});
}

void CameraService::Check() const {
  const auto shape = [](const CameraReferenceSettings& reference) {
    return fmt::format("{}x{}", reference.resolution.x, reference.resolution.y);
  };
  if (standard.AspectRatio() > Screen::WidestAspect) {
    Assets::RefuseValue(&standard.resolution, "standard.resolution",
                        fmt::format("{} is wider than any screen, as one wider than 3:4 has bars at its sides; the "
                                    "standard's settings are for screens of its shape and wider",
                                    shape(standard)));
  }
  // Each blends towards the standard as the screen widens, so one that is not slimmer would turn the blend round.
  for (const auto& [reference, name] : {std::pair{&slim, "slim"}, std::pair{&iphone, "iphone"}}) {
    // Equal shapes are refused too, as they leave no range to blend over. A slim of 1080x2400
    // (0.45) passes against a standard of 1080x1920 (0.5625).
    if (reference->AspectRatio() >= standard.AspectRatio()) {
      Assets::RefuseValue(&reference->resolution, fmt::format("{}.resolution", name),
                          fmt::format("{} is not slimmer than the standard's {}; the {}'s settings are for the screens "
                                      "slimmer than the standard",
                                      shape(*reference), shape(standard), name));
    }
  }
}

void CameraService::ApplyAllAdjustments() {
  AdjustScreenMatchWithOrHeight();
  AdjustOrthographicSize();
  SetUpperBound();
}

void CameraService::AdjustScreenMatchWithOrHeight() {
  if (!_canvasScaleController) _canvasScaleController = Scenes::FindComponent<CanvasScaleController>();
  const float match = Lerp(slim.matchWidthOrHeight, standard.matchWidthOrHeight, GetCurrentScreenAspectLerp(slim));
  _canvasScaleController->GetCanvas().SetMatch(match);
}

void CameraService::OnMoveCameraYPosEvent(MoveCameraYPosRequest request) const {
  Camera* camera = Camera::Main();
  if (!camera) return;
  Transform& transform = camera->GetTransform();
  // Keeps x and raises a height that is too low: with a lower bound of 4, a request for 1 puts the
  // camera at 4.
  transform.SetPosition({transform.Position().x, std::max(request.YPos, lowerBound)});
}

void CameraService::AdjustOrthographicSize() const {
  // The camera's size blends from the iphone reference, whereas the canvas match blends from the
  // slim one.
  const float size = Lerp(iphone.orthographicSize, standard.orthographicSize, GetCurrentScreenAspectLerp(iphone));
  if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(size);
}

void CameraService::SetUpperBound() {
  const LevelDotController* dot = MetaGameServiceField<WorldMapVisualService>()->TryGetLastLevelDotController();
  if (dot) _topLevelY = dot->GetTransform().Position().y;
}

float CameraService::GetCurrentScreenAspectLerp(const CameraReferenceSettings& reference) const {
  // With a reference of 0.45 and a standard of 0.5625, a screen of 0.50625 gives 0.5, half of each
  // one's settings.
  return InverseLerp(reference.AspectRatio(), standard.AspectRatio(), Screen::Aspect());
}

}  // namespace metagame
