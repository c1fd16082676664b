#pragma once

#include "app/services/ServiceField.h"
#include "engine/tween/Tween.h"
#include "sdk/pool/ComponentPool.h"
#include "sdk/timer/Timer.h"

namespace ingame {

class RotatingOrbConfig;
class UnitController;
class UnitService;

/// One orb of a ring. Each time it enters a unit of the other side is one hit.
class OrbController final : public Component {
 public:
  void Activate(UnitController& attackerUnit, const RotatingOrbConfig& config);
  void Deactivate();

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Transform> rotationTransform;
  bool shouldLookAwayFromUnit = false;  ///< Instead of spinning.
  float rotationSpeedMultiplier = 1.f;  ///< Of the ring's speed.

  Ref<UnitController> _attackerUnit;
  const RotatingOrbConfig* _config = nullptr;
  Tween _rotationTween;
  InGameServiceField<UnitService> _unitService;

  FIELDS(Required(rotationTransform), shouldLookAwayFromUnit, Within(rotationSpeedMultiplier, -10, 10))
};

/// A ring of orbs that grows out of a unit, circles it, and shrinks away again.
class OrbRotationController final : public Component {
 public:
  /// `onStop` runs once, when the ring has gone.
  void StartRotatingAround(UnitController& unit, const RotatingOrbConfig& config, Callback<> onStop);
  void StopRotating(bool instant);

  const RotatingOrbConfig& Config() const { return *_config; }
  bool IsShrinking() const { return _isShrinking; }

 private:
  void OnCreate() override;
  void OnDisable() override;

  void TweenRadius(float radius);
  void FormCircle();
  void Reset();

  Ref<Transform> orbsParent;
  Ref<OrbController> orbTemplate;

  const RotatingOrbConfig* _config = nullptr;
  std::vector<Ref<OrbController>> _activeOrbs;
  std::optional<ComponentPool<OrbController>> _orbPool;
  CountdownTimer::Ptr _durationTimer;
  Tween _rotationTween;
  Tween _radiusTween;
  float _currentRadius = 0.f;
  bool _isShrinking = false;
  Callback<> _onStop;

  FIELDS(Required(orbsParent), Required(orbTemplate))
};

}  // namespace ingame
