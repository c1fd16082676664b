/*
 * Plays a flight as two tweens of equal length: one moves the outer transform to the landing
 * point, the other lifts and scales the inner one, and reports the end.
 */
#include "ingame/telegraphs/TrajectoryLauncher.h"

#include "engine/tween/Tweens.h"

namespace ingame {

TrajectoryLauncher::TrajectoryLauncher(TrajectoryPreferences preferences, Transform& transformToMove,
                                       Transform& transformToAnimate)
    : _trajectoryPreferences(std::move(preferences)),
      _transformToMove(&transformToMove),
      _transformToAnimate(&transformToAnimate),
      _animatedTransformInitScale(transformToAnimate.LocalScale()) {}

void TrajectoryLauncher::Launch(Vec2 landingPosition, Callback<> onComplete) {
  const TrajectoryPreferences& arc = _trajectoryPreferences;
  const float duration = CalculateTotalFlightDuration(_transformToMove->Position(), landingPosition, arc.speed);
  const float half = duration / 2.f;

  _moveAnimation = Tweens::Move(*_transformToMove, landingPosition, duration).SetEase(arc.moveAnimationCurve);
  // Each Join runs beside the Append before it, so the first half rises and grows, and the second
  // falls to local height 0 and the scale read at construction.
  _jumpAnimation =
      Tweens::Sequence()
          .Append(Tweens::Scale(*_transformToAnimate, arc.maxScale, half))
          .Join(Tweens::LocalMoveY(*_transformToAnimate, arc.yOffset, half))
          .Append(Tweens::Scale(*_transformToAnimate, _animatedTransformInitScale, half).SetEase(Ease::InQuad))
          .Join(Tweens::LocalMoveY(*_transformToAnimate, 0.f, half).SetEase(Ease::InQuad))
          .SetEase(arc.jumpAnimationCurve)
          .OnComplete(std::move(onComplete));
}

void TrajectoryLauncher::KillAllAnimations() {
  // The move is finished first, so the object is already at its landing point when finishing the
  // jump reports completion.
  _moveAnimation.Kill(true);
  _jumpAnimation.Kill(true);
}

float TrajectoryLauncher::CalculateTotalFlightDuration(Vec2 position, Vec2 landingPosition, float speed) {
  // At speed 4, 12 units take 3 seconds, while 2 units take 1 instead of 0.5. The check also
  // avoids dividing by zero.
  return speed > 0.f ? std::max(Distance(position, landingPosition) / speed, 1.f) : 1.f;
}

}  // namespace ingame
