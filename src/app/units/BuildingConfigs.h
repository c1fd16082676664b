#pragma once

#include "app/sound/SoundId.h"
#include "app/units/UnitConfig.h"
#include "app/units/UnitSettings.h"

namespace ingame {
class BuildingController;
class BuildingSpotController;
class ITrapBehaviour;
}  // namespace ingame

namespace app {

/// One level of a building. The levels are linked into a chain by their previous and next upgrades.
class BuildingConfig : public UnitConfig {
 public:
  bool IsFlying() const override { return false; }
  void OnLoaded() override;
  void Check() const override;

  /// The unit's template, unless another is authored.
  ingame::BuildingController* BuildingTemplate() const;
  const Sprite* BuildingSpotIcon() const { return buildingSpotIcon; }
  const Sprite* VisualSprite() const { return visualSprite; }

  /// In wood.
  int Cost() const { return cost; }
  float BuildTime() const { return buildTime; }
  ingame::BuildingSpotController* BuildingSpotTemplate() const { return buildingSpotTemplate; }
  const std::string& DamageSoundId() const { return damageSoundId; }
  const std::string& DestroyedSoundId() const { return destroyedSoundId; }

  const BuildingConfig* PreviousUpgrade() const { return previousUpgrade; }
  const BuildingConfig* NextUpgrade() const { return nextUpgrade; }
  bool IsFirstUpgrade() const { return !previousUpgrade; }

  /// Always an authored asset, even when asked of a unit's copy.
  const BuildingConfig& GetFirstLevelConfig() const;
  int PreviousLevels() const;
  int NextLevels() const;
  int GetBuildingLevel() const { return PreviousLevels() + 1; }
  int GetTotalLevelCount() const { return PreviousLevels() + NextLevels() + 1; }

  /// Whether its spot lies on a lane, in the monsters' way, as a trap's or a road blocker's does; any other building's
  /// lies off the lanes.
  virtual bool StandsOnLane() const { return false; }

 private:
  Ref<ingame::BuildingController> buildingTemplate;
  const Sprite* buildingSpotIcon = nullptr;
  const Sprite* visualSprite = nullptr;
  int cost = 0;
  float buildTime = 0.f;
  Ref<ingame::BuildingSpotController> buildingSpotTemplate;
  const BuildingConfig* previousUpgrade = nullptr;
  const BuildingConfig* nextUpgrade = nullptr;
  SoundId damageSoundId;
  SoundId destroyedSoundId;

  FIELDS_WITH(UnitConfig, buildingTemplate, buildingSpotIcon, visualSprite, Within(cost, 0, 100000),
              Within(buildTime, 0, 60), buildingSpotTemplate, previousUpgrade, nextUpgrade, damageSoundId,
              destroyedSoundId)
};

/// A tower's config.
class TowerConfig final : public BuildingConfig {
 public:
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::Tower; }
};
/// A wood mill's config.
class WoodMillConfig final : public BuildingConfig {
 public:
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::WoodMill; }
  void Check() const override;
};
/// A road blocker's config.
class RoadBlockerConfig final : public BuildingConfig {
 public:
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::RoadBlock; }
  bool StandsOnLane() const override { return true; }
};

enum class TownHouseHpBonusStates { Bronze = 1, Silver, Gold };

/// The medal that the town house shows while its health lies within a span of percents.
struct TownHouseHpBonus {
  TownHouseHpBonusStates townHouseHpBonusState = TownHouseHpBonusStates::Bronze;
  int maxPercent = 0;
  int minPercent = 0;
  const Sprite* sprite = nullptr;

  FIELDS(townHouseHpBonusState, Within(maxPercent, minPercent, 100), Within(minPercent, 0, 100), sprite)
};

/// The town house: the building that the level is lost with, and its health bonuses.
class TownHouseConfig final : public BuildingConfig {
 public:
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::TownHouse; }
  void Check() const override;
  /// Each percent of health from 0 to 100 in one of them.
  const std::vector<TownHouseHpBonus>& HouseHpBonusList() const { return hpBonusList; }
  const app::ShowVignetteSettings& ShowVignetteSettings() const { return showVignetteSettings; }

 private:
  std::vector<TownHouseHpBonus> hpBonusList;
  app::ShowVignetteSettings showVignetteSettings;

  // Each state shows its own medal: two alike would leave the player unable to tell them apart.
  FIELDS_WITH(BuildingConfig, Distinct(hpBonusList, "sprite"), showVignetteSettings)
};

/// A trap on a lane, and what it does to the monsters that cross it.
class TrapConfig final : public BuildingConfig {
 public:
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::Trap; }
  bool StandsOnLane() const override { return true; }
  const std::shared_ptr<ingame::ITrapBehaviour>& TrapBehaviour() const { return trapBehaviour; }

 private:
  std::shared_ptr<ingame::ITrapBehaviour> trapBehaviour;

  FIELDS_WITH(BuildingConfig, trapBehaviour)
};

}  // namespace app
