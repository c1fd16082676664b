#pragma once

#include "app/level/LevelData.h"
#include "app/level/LevelDataContainer.h"
#include "app/level/LevelMap.h"
#include "app/level/Waves.h"

namespace ingame {
class OfferConfig;
class WaveRewardsSetContainer;
}  // namespace ingame

namespace app {

/// An offer that stands at a place in the level.
struct LevelOfferConfig {
  const ingame::OfferConfig* offerConfig = nullptr;
  Vec2 spawnPosition{0.f};

  FIELDS(offerConfig, spawnPosition)
};

/// One level: its map, its waves and what the player starts with.
class LevelConfig final : public Asset {
 public:
  using Wave = app::Wave;
  using Lane = WaveLane;
  using Group = WaveGroup;

  int TotalWaveCount() const { return static_cast<int>(waves.size()); }

  /// Waves are numbered from 1.
  const Wave* TryGetWaveByNr(int waveNr) const;

  /// The lanes of a wave that a spawn point runs: for each locator on the map, the first lane that has groups.
  std::vector<const Lane*> RunningLanes(const Wave& wave) const;

  /// What the building spots offer, each id once.
  std::vector<std::string> GetAllTowersIDUsedInLevel() const;

  /// The town houses, then the towers.
  std::vector<std::string> GetAllNonEnemyUnitsUsedInLevel() const;

  float DamagePerDuration() const;
  float HitPointsPerSecond() const;

  void OnLoaded() override;
  void Check() const override;

  LevelMap map;

  /// Baked from the map when the level is loaded.
  LevelData levelData;

  /// The state in which the level starts when there is nothing to resume.
  std::optional<LevelDataContainer> overrideSaveData;

  /// The wood at the start.
  int initialResources = 0;
  std::vector<Wave> waves;
  const ingame::WaveRewardsSetContainer* waveRewardsSetContainer = nullptr;
  std::vector<LevelOfferConfig> offersInLevel;

  FIELDS(map, levelData, overrideSaveData, Within(initialResources, 0, MaxWood), waves, waveRewardsSetContainer,
         offersInLevel)
};

/// A level's place on the world map, counted from 0.
struct LevelId {
  std::string GenerateLevelString() const { return fmt::format("{}, {}", levelIdx, islandIdx); }
  std::pair<int, int> AsHumanizedTuple() const { return {islandIdx + 1, levelIdx + 1}; }
  std::pair<std::string, std::string> AsZeroPaddedTuple() const;

  /// "Level-01-05".
  std::string AsAnalyticsIdentifier() const;
  bool operator==(const LevelId&) const = default;

  int islandIdx = 0;
  int levelIdx = 0;

  FIELDS(islandIdx, levelIdx)
};

}  // namespace app
