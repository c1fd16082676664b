#pragma once

#include "engine/tween/Curve.h"
#include "sdk/Prelude.h"

// Small records that unit configs hold for the features which act on them.

namespace app {

/// A shake of the camera.
struct CameraShakeSettings {
  float duration = 0.f;
  float intensity = 0.f;

  FIELDS(duration, intensity)
};

/// A flash of colour round the screen's edge.
struct ShowVignetteSettings {
  Color color;
  float intensity = 0.f;
  float showDuration = 0.f;
  float hideDuration = 0.f;
  float idleDuration = 0.f;
  Curve ease = Ease::OutQuad;

  FIELDS(color, intensity, showDuration, hideDuration, idleDuration, ease)
};

/// The arc of a jump or a throw.
struct TrajectoryPreferences {
  float speed = 0.f;  ///< Along the ground.
  Curve jumpAnimationCurve;
  Curve moveAnimationCurve;
  float maxScale = 1.f;  ///< At the top of the arc.
  float yOffset = 0.f;   ///< The height of the arc.

  FIELDS(speed, jumpAnimationCurve, moveAnimationCurve, maxScale, yOffset)
};

/// How long a laser aims, and whether it then fires at where the target stood.
struct LaserTargetingSettings {
  float aimDuration = 0.f;
  bool lockAimBeforeShooting = false;

  FIELDS(aimDuration, lockAimBeforeShooting)
};

}  // namespace app
