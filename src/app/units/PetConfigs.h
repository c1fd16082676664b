#pragma once

#include "app/units/UnitConfig.h"

namespace app {

/// A companion that follows the hero.
class BasePetConfig : public UnitConfig {
 public:
  std::string_view TakenCategory() const final { return IdContainer::UnitCategory::Pet; }

  float HeroFollowRange() const { return heroFollowRange; }
  float MinIdleDuration() const { return minIdleDuration; }
  float MaxIdleDuration() const { return maxIdleDuration; }

 private:
  float heroFollowRange = 1.3f;
  float minIdleDuration = 0.f;
  float maxIdleDuration = 0.f;

  FIELDS_WITH(UnitConfig, Within(heroFollowRange, 0, 30), Within(minIdleDuration, 0, 60),
              Within(maxIdleDuration, minIdleDuration, 60))
};

/// A pet that flies.
class FlyingPetConfig final : public BasePetConfig {
 public:
  bool IsFlying() const override { return true; }
};

/// A pet that walks.
class WalkingPetConfig final : public BasePetConfig {
 public:
  bool IsFlying() const override { return false; }
};

/// What brings a pet into a level, as an item's level aspect does.
struct ISpawnsPet {
  virtual ~ISpawnsPet() = default;
  /// The field that names the pet.
  virtual const BasePetConfig* const& Pet() const = 0;
};

}  // namespace app
