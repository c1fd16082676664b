#include "metagame/camera/CameraService.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "metagame/world_map/LevelDots.h"
#include "metagame/world_map/WorldMapVisualService.h"

namespace metagame {

REGISTER_TYPE(CanvasScaleController, CameraService);
REQUIRE_IN_SCENE("scenes/metagame", "Canvas", CanvasScaleController);

MoveCameraYPosRequest MoveCameraYPosRequest::Create(float yPos) {
  const MoveCameraYPosRequest request{yPos};
  MetaGameServiceField<CameraService>()->OnMoveCameraYPosEvent(request);
  return request;
}

void CanvasScaleController::OnStart() { MetaGameServiceField<CameraService>()->AdjustScreenMatchWithOrHeight(); }

// A late update follows every start, so the map has been built by then.
void CameraController::OnLateUpdate() {
  if (std::exchange(_adjustedScreenSize, Screen::Size()) != Screen::Size()) _cameraAdjustments();
}

void CameraService::Initialize() {
  _topLevelY.reset();
  auto& controller = GameObject::Create("Camera Controller").AddComponent<CameraController>();
  controller.SetCameraAdjustments({this, &CameraService::ApplyAllAdjustments});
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
  transform.SetPosition({transform.Position().x, std::max(request.YPos, lowerBound)});
}

void CameraService::AdjustOrthographicSize() const {
  const float size = Lerp(iphone.orthographicSize, standard.orthographicSize, GetCurrentScreenAspectLerp(iphone));
  if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(size);
}

void CameraService::SetUpperBound() {
  const LevelDotController* dot = MetaGameServiceField<WorldMapVisualService>()->TryGetLastLevelDotController();
  if (dot) _topLevelY = dot->GetTransform().Position().y;
}

float CameraService::GetCurrentScreenAspectLerp(const CameraReferenceSettings& reference) const {
  return InverseLerp(reference.AspectRatio(), standard.AspectRatio(), Screen::Aspect());
}

}  // namespace metagame
