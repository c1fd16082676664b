/*
 * Keeps a two-point line up to date in late update, after the frame's ordinary updates. Point 0
 * follows the shooter; point 1 follows the target until the aim is locked. StartAiming must come
 * first, because locking alone does not switch the drawing on.
 */
#include "ingame/telegraphs/LaserAimController.h"

#include "engine/render/LineRenderer.h"

namespace ingame {

REGISTER_TYPE(LaserAimController);

void LaserAimController::StartAiming(Transform& fromTransform, Transform& toTransform) {
  _fromTransform = &fromTransform;
  _toTransform = &toTransform;
  _isActive = true;
  lineRenderer->SetUseWorldSpace(true);
}

void LaserAimController::LockAtPosition(Transform& fromTransform, Vec2 position) {
  _fromTransform = &fromTransform;
  _lockedAtPosition = true;
  // Written once: with the lock set, OnLateUpdate leaves point 1 alone.
  lineRenderer->SetPoint(1, position);
}

void LaserAimController::StopAiming() {
  _isActive = _lockedAtPosition = false;
  _fromTransform = _toTransform = nullptr;
  lineRenderer->SetPoints({});
}

void LaserAimController::OnLateUpdate() {
  if (!_isActive || !_fromTransform) return;
  lineRenderer->SetPoint(0, _fromTransform->Position());
  if (!_lockedAtPosition && _toTransform) lineRenderer->SetPoint(1, _toTransform->Position());
}

}  // namespace ingame
