#pragma once

#include "sdk/Prelude.h"

namespace ingame {

/// Where one projectile of a volley starts, and how it flies.
struct PatternData {
  Vec2 Position{0.f};
  Vec2 Direction{0.f};
  bool IsHoming = false;
};

/// Lays out one volley.
class BaseProjectilePattern : public Asset {
 public:
  virtual std::vector<PatternData> GetSpawnPattern(Vec2 originPosition, Vec2 targetDirection) = 0;
};

/// A single shot, a row of parallel shots or a fan. An even fan leans to the right.
class ProjectilePattern final : public BaseProjectilePattern {
 public:
  std::vector<PatternData> GetSpawnPattern(Vec2 originPosition, Vec2 targetDirection) override;

 private:
  int projectileCount = 2;
  bool isHoming = false;  ///< Only a single shot can home.
  bool areShotsStraight = false;
  float horizontalDistanceBetweenProjectiles = 2.f;
  float angleBetweenShots = 0.f;
  Spread rotationRandomMinMax;  ///< Degrees by which the whole volley may stray.

  FIELDS(Within(projectileCount, 1, 64), isHoming, areShotsStraight, horizontalDistanceBetweenProjectiles,
         angleBetweenShots, rotationRandomMinMax)
};

/// Makes one attack a series of volleys, each at the end of an interval.
class BurstPattern final : public Asset {
 public:
  int burstCount = 1;
  float intervalBetweenShots = 0.f;

 private:
  FIELDS(Within(burstCount, 1, 64), Within(intervalBetweenShots, 0, 60))
};

}  // namespace ingame
