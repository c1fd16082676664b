/*
 * Moves a wave's marker along with the camera view and turns its pointer towards the spawn point.
 * Initialize must come first: it measures the marker, records its full scale and creates the
 * movement handler. Show registers the marker and lets it grow after a delay, Hide undoes both,
 * and the fixed update places it while it is active.
 */
#include "ingame/waves/WavePreviewController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ingame/camera/CameraService.h"
#include "ingame/waves/WavePreviewService.h"

namespace ingame {
namespace {

constexpr float PointingDown = -90.f;
// A squared length, so it stands for a distance of 0.00001.
constexpr float AtOriginSqrDistance = 1e-10f;

}  // namespace

REGISTER_TYPE(WavePreviewAnimationHandler, WavePreviewController);

void WavePreviewAnimationHandler::Initialize() {
  // Read before the view is scaled to 0, since PlayInAnimation grows back to this value.
  _initScale = viewParent->LocalScale();
  viewParent->SetLocalScale(0.f);
}

void WavePreviewAnimationHandler::PlayInAnimation() {
  _tween.Kill();
  viewParent->SetLocalScale(0.f);
  _tween = Tweens::Scale(*viewParent, _initScale, inDuration).SetEase(inEaseCurve);
}

void WavePreviewAnimationHandler::PlayOutAnimation() {
  _tween.Kill();
  // Starts from the current scale, so hiding a half-grown marker shrinks it from there.
  _tween = Tweens::Scale(*viewParent, 0.f, outDuration).SetEase(outEaseCurve);
}

void WavePreviewController::Initialize(Vec2 spawnerPosition) {
  SetActive(true);
  // Measured before the animation handler scales the view to 0, which could spoil the size.
  _sizeDelta = iconCanvasTransform->WorldRect().Size();
  animationHandler->Initialize();
  _spawnerPosition = spawnerPosition + Vec2(0.f, _wavePreviewService->spawnerPositionYOffset);
  _movementHandler.emplace(GetTransform(), _sizeDelta).EnableConsoleDebugger = enableConsoleDebugger;
}

void WavePreviewController::OnEnable() {
  EventBus<WaveCountDownStartedEvent>::Register({this, &WavePreviewController::HandleWaveCountDownStart});
  EventBus<WaveCountDownEndedEvent>::Register({this, &WavePreviewController::HandleWaveCountDownEnd});
}

void WavePreviewController::OnDisable() {
  EventBus<WaveCountDownStartedEvent>::Deregister({this, &WavePreviewController::HandleWaveCountDownStart});
  EventBus<WaveCountDownEndedEvent>::Deregister({this, &WavePreviewController::HandleWaveCountDownEnd});
  if (_movementHandler) _movementHandler->Stop();
}

void WavePreviewController::Show(const Sprite* icon) {
  // A repeated call keeps the first icon and does not register the marker twice.
  if (std::exchange(_isActive, true)) return;

  _wavePreviewService->RegisterPreview(*this);
  iconImage->SetSprite(icon);
  _delayedShow = Tweens::DelayedCall(_wavePreviewService->previewShowDelay,
                                     {animationHandler.Get(), &WavePreviewAnimationHandler::PlayInAnimation})
                     .Unscaled();
}

void WavePreviewController::Hide() {
  if (!std::exchange(_isActive, false)) return;

  _wavePreviewService->DeregisterPreview(*this);
  // Without this, a marker hidden during its delay would still grow into view.
  _delayedShow.Kill();
  animationHandler->PlayOutAnimation();
}

void WavePreviewController::OnFixedUpdate() {
  if (!_isActive || !_movementHandler) return;

  const Vec2 inset = -2.f * _sizeDelta;
  _movementHandler->FollowCameraRect(
      _cameraService->GetInGameCameraRect(0.f, 0.f, inset.x, inset.y, _wavePreviewService->topMargin));
  // Follows the move, so the angle is taken from the position of this step.
  HandleTargetPointer(*_movementHandler);
  if (_leftTimeTimer) leftTimeFillImage->SetFillAmount(_leftTimeTimer->CountdownPercent());
}

void WavePreviewController::HandleTargetPointer(const WavePreviewMovementHandler& movement) {
  const bool isAtOrigin = SqrLength(GetTransform().Position() - movement.OriginPosition()) < AtOriginSqrDistance;
  // At its origin the marker points straight down; elsewhere it aims at the spawn point, including
  // the vertical offset added in Initialize.
  directionPointer->SetRotation(isAtOrigin ? PointingDown : AngleOf(_spawnerPosition - directionPointer->Position()));
}

}  // namespace ingame
