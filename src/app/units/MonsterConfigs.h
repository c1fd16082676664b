#pragma once

#include "app/units/UnitConfig.h"
#include "app/units/UnitSettings.h"

namespace ingame {
class UnitTargetIndicator;
}

namespace app {

/// What every monster has: the wood it drops.
class BaseMonsterConfig : public UnitConfig {
 public:
  std::string_view TakenCategory() const final { return IdContainer::UnitCategory::Monster; }

  /// The wood that drops where it dies.
  int Income() const { return income; }

  /// One that ends a level: it resists what only bosses resist.
  bool IsBoss() const {
    return std::ranges::find(ResistanceCategories(), ResistanceCategory::Boss) != ResistanceCategories().end();
  }

 private:
  int income = 0;

  FIELDS_WITH(UnitConfig, Within(income, 0, 10000))
};

/// A monster that walks along the path graph.
class WalkingMonsterConfig : public BaseMonsterConfig {
 public:
  bool IsFlying() const override { return false; }
};

/// A walker that leaps onto its target.
class JumperWalkingMonsterConfig final : public WalkingMonsterConfig {
 public:
  const app::TrajectoryPreferences& TrajectoryPreferences() const { return trajectoryPreferences; }

  /// Marks where it will land.
  ingame::UnitTargetIndicator* IndicatorTemplate() const { return indicatorTemplate; }

 private:
  app::TrajectoryPreferences trajectoryPreferences;
  Ref<ingame::UnitTargetIndicator> indicatorTemplate;

  FIELDS_WITH(WalkingMonsterConfig, trajectoryPreferences, Required(indicatorTemplate))
};

/// A walker that aims a laser before it fires.
class LaserTargetingWalkingMonsterConfig final : public WalkingMonsterConfig {
 public:
  const app::LaserTargetingSettings& LaserTargetingSettings() const { return laserTargetingSettings; }

 private:
  app::LaserTargetingSettings laserTargetingSettings;

  FIELDS_WITH(WalkingMonsterConfig, laserTargetingSettings)
};

/// A monster that flies over every obstacle.
class FlyingMonsterConfig final : public BaseMonsterConfig {
 public:
  bool IsFlying() const override { return true; }
};

}  // namespace app
