#pragma once

#include "app/services/ServiceField.h"
#include "engine/tween/Tween.h"

namespace ingame {

class WavePreviewService;

/// Keeps a preview marker within the view, and slides it along the view's edge until it covers no other.
class WavePreviewMovementHandler {
 public:
  /// Where the marker stands is its origin.
  WavePreviewMovementHandler(Transform& marker, Vec2 size);

  void FollowCameraRect(Rect area);
  void Stop() { _movementTween.Kill(); }

  Vec2 OriginPosition() const { return _originPosition; }

  /// Where the marker stands, or is heading.
  Vec2 OccupiedPosition() const { return _occupiedPosition; }

  bool EnableConsoleDebugger = false;

 private:
  void MoveTo(Vec2 position, float duration);
  bool IsOverlapping(Vec2 target) const;
  Vec2 FindNearbyFreeSpot(Vec2 goal, Rect area) const;
  void Trace(std::string_view decision, Vec2 position) const;

  Ref<Transform> _transform;
  Vec2 _size;
  Vec2 _originPosition;
  Vec2 _occupiedPosition;
  Tween _movementTween;
  InGameServiceField<WavePreviewService> _wavePreviewService;
};

}  // namespace ingame
