/*
 * Flies a dropped or spent piece to its target, one step per fixed update. Drop places it,
 * MoveToTarget stores the flight's details, and OnFixedUpdate moves it until Arrive resets it and
 * calls back. The wood version adds sorting layers and animation around the same flight.
 */
#include "ingame/wood/FlyingCollectibleController.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace ingame {
namespace {

/// The log hops as it is dropped, and rests as it is spent.
constexpr char DropState[] = "drop";
constexpr char IdleState[] = "idle";

}  // namespace

REGISTER_TYPE(WoodDropController);
ANIMATOR_PLAYS(WoodDropController, animator, DropState, IdleState);

void FlyingCollectibleController::Drop(Vec2 position) {
  GetTransform().SetPosition(position);
  _initScale = GetTransform().LocalScale().x;
}

void FlyingCollectibleController::MoveToTarget(Transform& target, ArrivalCallback onComplete, DropList dropList,
                                               bool scaleDown) {
  // Sets the flag and tests its old value at once, so a second order leaves the running flight's
  // target and callback untouched.
  if (std::exchange(_isMoving, true)) return;
  _targetTransform = &target;
  _onComplete = std::move(onComplete);
  _dropList = std::move(dropList);
  _scaleDown = scaleDown;
  _initDistance = Distance(GetTransform().Position(), target.Position());
}

void FlyingCollectibleController::OnFixedUpdate() {
  if (!_isMoving) return;
  if (!_targetTransform) return Arrive();

  Transform& transform = GetTransform();
  const Vec2 target = _targetTransform->Position();
  const float distance = Distance(transform.Position(), target);
  // The zero check also protects the divisions by _initDistance below.
  if (distance <= minDistanceToCollect || _initDistance == 0.f) return Arrive();

  // With 25 of 100 units left, the curve is read at 0.75. The value falls below 0 if the target
  // moves farther away than it was at the start.
  const float step = movementSpeedCurve.Evaluate(1.f - distance / _initDistance) * Time::FixedDelta() * speed;
  transform.SetPosition(MoveTowards(transform.Position(), target, step));
  if (_scaleDown) {
    // Shrinks with the distance left after this step. From a scale of 1 with minScale 0.3, 4 of 10
    // units left give 0.4, and 2 left give 0.3.
    transform.SetLocalScale(std::max(_initScale * Distance(transform.Position(), target) / _initDistance, minScale));
  }
}

void FlyingCollectibleController::Arrive() {
  GetTransform().SetLocalScale(1.f);
  _isMoving = false;
  _targetTransform = nullptr;
  ++_completedFlights;
  // The callback is taken out before it runs and the moving flag is already down, so it may call
  // MoveToTarget and store a new callback. The drop list is still set, for the callback to read.
  std::exchange(_onComplete, {})(*this);

  // Unless the callback has sent it off again.
  if (!_isMoving) _dropList = nullptr;
}

void InGameResourceController::Spend(Vec2 position, Transform& collectorTransform, ArrivalCallback onCollected) {
  // The qualified call bypasses a subclass's Drop, so a spent log does not hop. MoveToTarget stays
  // virtual and still lifts the log to the overlay layer.
  FlyingCollectibleController::Drop(position);
  MoveToTarget(collectorTransform, std::move(onCollected), nullptr, true);
}

void WoodDropController::Drop(Vec2 position) {
  InGameResourceController::Drop(position);
  woodSpriteRenderer->SetLayer(SortingLayer::Default);
  // Depth follows the height on the ground, which orders the log among others sorted the same way.
  GetTransform().SetDepth(position.y);
  animator->SetTrigger(DropState);
}

void WoodDropController::MoveToTarget(Transform& target, ArrivalCallback onComplete, DropList dropList,
                                      bool scaleDown) {
  woodSpriteRenderer->SetLayer(SortingLayer::Overlay);
  InGameResourceController::MoveToTarget(target, std::move(onComplete), std::move(dropList), scaleDown);
}

void WoodDropController::Spend(Vec2 position, Transform& collectorTransform, ArrivalCallback onCollected) {
  animator->SetTrigger(IdleState);
  InGameResourceController::Spend(position, collectorTransform, std::move(onCollected));
}

}  // namespace ingame
