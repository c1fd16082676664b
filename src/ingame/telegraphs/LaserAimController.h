#pragma once

#include "sdk/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace ingame {

/// The line from a monster to what it is about to shoot.
class LaserAimController final : public Component {
 public:
  void StartAiming(Transform& fromTransform, Transform& toTransform);

  /// The line's end stays there, so that the target can step aside.
  void LockAtPosition(Transform& fromTransform, Vec2 position);
  void StopAiming();

 private:
  void OnLateUpdate() override;

  Ref<LineRenderer> lineRenderer;

  Ref<Transform> _fromTransform;
  Ref<Transform> _toTransform;
  bool _isActive = false;
  bool _lockedAtPosition = false;

  FIELDS(Required(lineRenderer))
};

}  // namespace ingame
