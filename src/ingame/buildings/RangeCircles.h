#pragma once

#include "sdk/Prelude.h"

namespace engine {
class RingRenderer;
}

namespace app {
class TowerConfig;
}

namespace ingame {

/// Two rings on the ground: how far a unit reaches now, and how far it will after its next upgrade.
class RangeCircle final : public Component {
 public:
  void ActivateInnerCircle(float radius);
  void ActivateOuterCircle(float radius);
  void DisableRangeCircle();

 private:
  /// A pooled object hears of nobody leaving.
  void OnDisable() override { DisableRangeCircle(); }

  Ref<RingRenderer> innerRing;
  Ref<RingRenderer> outerRing;

  FIELDS(innerRing, outerRing)
};

/// Shows a tower's range while the hero is within the trigger on this object.
class TowerRangeCircleController final : public Component {
 public:
  void Initialize(RangeCircle& rangeCircle, const TowerConfig& towerConfig);
  void ShowRangeCircle() { _rangeCircle->ActivateInnerCircle(CalculateCurrentRadius()); }
  void HideRangeCircle() { _rangeCircle->DisableRangeCircle(); }
  float CalculateCurrentRadius() const;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<RangeCircle> _rangeCircle;
  Ref<const TowerConfig> _towerConfig;
};

/// Shows the range of the tower on offer while the hero is within the trigger on this object.
class TowerUpgradeRangeCircleController final : public Component {
 public:
  /// Either may be null.
  void Initialize(const TowerConfig* nextTowerConfig, const TowerConfig* currentTowerConfig);
  void ShowRangeCircle() { rangeCircle->ActivateOuterCircle(CalculateNextCircleRadius()); }
  void HideRangeCircle();

  /// What patches add to the standing tower's range carries over.
  float CalculateNextCircleRadius() const;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<RangeCircle> rangeCircle;
  const TowerConfig* _nextTowerConfig = nullptr;
  Ref<const TowerConfig> _currentTowerConfig;

  FIELDS(rangeCircle)
};

}  // namespace ingame
