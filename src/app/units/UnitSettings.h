#pragma once

#include "engine/tween/Curve.h"
#include "sdk/Prelude.h"

// Small records that unit configs hold for the features which act on them.

namespace app {

/// A shake of the camera.
struct CameraShakeSettings {
  float duration = 0.f;
  float intensity = 0.f;

  FIELDS(Within(duration, 0, 60), Within(intensity, 0, 10))
};

/// A flash of colour round the screen's edge.
struct ShowVignetteSettings {
  Color color;
  float intensity = 0.f;
  float showDuration = 0.f;
  float hideDuration = 0.f;
  float idleDuration = 0.f;
  Curve ease = Ease::OutQuad;

  FIELDS(color, Within(intensity, 0, 1), Within(showDuration, 0, 60), Within(hideDuration, 0, 60),
         Within(idleDuration, 0, 60), ease)
};

/// The arc of a jump or a throw.
struct TrajectoryPreferences {
  float speed = 0.f;  ///< Along the ground.
  Curve jumpAnimationCurve;
  Curve moveAnimationCurve;
  float maxScale = 1.f;  ///< At the top of the arc.
  float yOffset = 0.f;   ///< The height of the arc.

  FIELDS(Within(speed, 0, 100), jumpAnimationCurve, moveAnimationCurve, Within(maxScale, 0.1, 10),
         Within(yOffset, 0, 30))
};

/// How long a laser aims, and whether it then fires at where the target stood.
struct LaserTargetingSettings {
  float aimDuration = 0.f;
  bool lockAimBeforeShooting = false;

  FIELDS(Within(aimDuration, 0, 60), lockAimBeforeShooting)
};

}  // namespace app
