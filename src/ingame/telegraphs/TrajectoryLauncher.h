#pragma once

#include "app/units/UnitSettings.h"
#include "engine/tween/Tween.h"

namespace ingame {

/// Carries an object straight to a landing point while a child of it rises, grows and falls: the look of an arc.
class TrajectoryLauncher {
 public:
  TrajectoryLauncher(TrajectoryPreferences preferences, Transform& transformToMove, Transform& transformToAnimate);

  void Launch(Vec2 landingPosition, Callback<> onComplete);

  /// A running flight lands at once.
  void KillAllAnimations();

  /// At least one second.
  static float CalculateTotalFlightDuration(Vec2 position, Vec2 landingPosition, float speed);

 private:
  TrajectoryPreferences _trajectoryPreferences;
  Ref<Transform> _transformToMove;
  Ref<Transform> _transformToAnimate;
  Vec2 _animatedTransformInitScale;
  Tween _moveAnimation;
  Tween _jumpAnimation;
};

}  // namespace ingame
