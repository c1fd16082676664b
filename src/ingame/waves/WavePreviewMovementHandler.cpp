/*
 * Moves a preview marker to the point of the camera area closest to its origin, and sidesteps
 * along the edge if another marker claims that place. FollowCameraRect makes the choice,
 * IsOverlapping tests a place against the list in WavePreviewService, and FindNearbyFreeSpot tries
 * places farther and farther away. MoveTo records the destination before the slide begins, so
 * markers placed afterwards avoid where this one is heading, not where it is passing.
 */
#include "ingame/waves/WavePreviewMovementHandler.h"

#include "engine/tween/Tweens.h"
#include "ingame/waves/WavePreviewController.h"
#include "ingame/waves/WavePreviewService.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr float OriginSnapDuration = 0.1f;
constexpr float CameraFollowDuration = 0.25f;
constexpr float EdgeTolerance = 0.15f;
constexpr int MaxAvoidanceSteps = 9;

/// Both ways along each edge that the position lies on.
std::vector<Vec2> AvoidanceDirections(Rect area, Vec2 position) {
  // The distance to the nearer edge on each axis. A position near the top or bottom may slide
  // sideways, one near a side may slide up or down, and one in a corner gets all four directions;
  // the caller drops candidates outside the area.
  const Vec2 toEdge = glm::min(glm::abs(position - area.min), glm::abs(position - area.max));
  std::vector<Vec2> directions;
  if (toEdge.y <= EdgeTolerance) directions.insert(directions.end(), {Vec2(1, 0), Vec2(-1, 0)});
  if (toEdge.x <= EdgeTolerance) directions.insert(directions.end(), {Vec2(0, 1), Vec2(0, -1)});
  return directions;
}

}  // namespace

WavePreviewMovementHandler::WavePreviewMovementHandler(Transform& marker, Vec2 size)
    : _transform(&marker), _size(size), _originPosition(marker.Position()), _occupiedPosition(_originPosition) {}

void WavePreviewMovementHandler::FollowCameraRect(Rect area) {
  const Vec2 goal = area.ClosestPoint(_originPosition);
  Trace("Goal", goal);

  const Vec2 offset = glm::abs(goal - _originPosition);
  // Both axes must be near. With limits of 1 and 3, an offset of (0.5, 2.5) stays here without an
  // overlap test, while (1.5, 0) goes on to it.
  if (offset.x <= _wavePreviewService->minXDistanceToOrigin && offset.y <= _wavePreviewService->minYDistanceToOrigin) {
    Trace("Staying at the origin", goal);
    return MoveTo(goal, OriginSnapDuration);
  }
  MoveTo(IsOverlapping(goal) ? FindNearbyFreeSpot(goal, area) : goal, CameraFollowDuration);
}

void WavePreviewMovementHandler::MoveTo(Vec2 position, float duration) {
  _occupiedPosition = position;
  // The previous slide has to end first, or two tweens would pull the same transform towards
  // different places.
  _movementTween.Kill();
  _movementTween = Tweens::Move(*_transform, position, duration);
}

bool WavePreviewMovementHandler::IsOverlapping(Vec2 target) const {
  for (const WavePreviewController* marker : _wavePreviewService->AllPreviewControllers()) {
    const WavePreviewMovementHandler* other = marker ? marker->MovementHandler() : nullptr;
    if (!other || other == this) continue;

    const Vec2 distance = glm::abs(other->OccupiedPosition() - target);
    // Centres closer than half the summed sizes on both axes overlap. Two markers 2 wide reach 2:
    // a gap of 1.9 counts, exactly 2 only touches.
    const Vec2 reach = (_size + marker->SizeDelta()) * 0.5f;
    if (distance.x < reach.x && distance.y < reach.y) {
      Trace("Overlap", target);
      return true;
    }
  }
  return false;
}

Vec2 WavePreviewMovementHandler::FindNearbyFreeSpot(Vec2 goal, Rect area) const {
  const std::vector<Vec2> directions = AvoidanceDirections(area, goal);
  for (int step = 1; step <= MaxAvoidanceSteps; ++step) {
    // The marker's width scales the step for vertical moves too. At a setting of 0.1 and a width
    // of 2, the tries lie 0.2, 0.4 and so on up to 1.8 from the goal, nearest first.
    const float distance = _wavePreviewService->distanceBetweenPreviews * static_cast<float>(step) * _size.x;
    for (const Vec2& direction : directions) {
      const Vec2 candidate = goal + direction * distance;
      if (!area.Contains(candidate) || IsOverlapping(candidate)) continue;
      Trace("Free spot", candidate);
      return candidate;
    }
  }
  Trace("No free spot", goal);
  return goal;
}

void WavePreviewMovementHandler::Trace(std::string_view decision, Vec2 position) const {
  Logger::ConditionalLog(this, EnableConsoleDebugger, decision, position.x, position.y);
}

}  // namespace ingame
