/*
 * Numbers a level's waves and bakes its map on loading, then answers questions about them.
 * OnLoaded hands levelData to the bake, and the lane and tower queries read that same struct, so
 * they belong after loading. The LevelId methods build on one another, from humanized numbers to
 * padded text to the analytics name.
 */
#include "app/level/LevelConfig.h"

#include "app/ids/IdContainer.h"
#include "app/level/Biome.h"
#include "app/level/LevelValidator.h"
#include "app/level/Sum.h"
#include "app/services/ServiceField.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/UnitConfigService.h"
#include "ingame/offers/OfferConfig.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"

namespace app {

REGISTER_TYPE(LevelConfig);
FOLDER_HOLDS("levels", LevelConfig);

void LevelConfig::OnLoaded() {
  int waveNr = 0;
  // Pre-increment gives the first wave number 1, which matches the waveNr - 1 lookup in
  // TryGetWaveByNr.
  for (Wave& wave : waves) wave.waveNr = ++waveNr;
  map.Bake(levelData);
}

void LevelConfig::Check() const {
  // Gathers every fault found into one error, so an author sees them together.
  const std::vector<std::string> faults = LevelValidator(*this).FindFaults();
  if (!faults.empty()) throw ContentError(fmt::to_string(fmt::join(faults, "; ")));
}

const Wave* LevelConfig::TryGetWaveByNr(int waveNr) const {
  return waveNr >= 1 && waveNr <= TotalWaveCount() ? &waves[static_cast<std::size_t>(waveNr - 1)] : nullptr;
}

std::vector<const WaveLane*> LevelConfig::RunningLanes(const Wave& wave) const {
  const std::vector<SpawnPointData>& points = levelData.spawnPointDataList;
  std::vector<const Lane*> running;
  for (const Lane& lane : wave.lanes) {
    const bool isOnMap = std::ranges::count(points, lane.location, &SpawnPointData::spawnLocatorConfig) > 0;
    // Compares with the lanes already accepted, so an empty lane does not claim its locator: of an
    // empty lane and a filled one at the same locator, the filled one runs. The returned pointers
    // lead into wave.lanes and last only as long as it is unchanged.
    const bool isTaken = std::ranges::count(running, lane.location, &Lane::location) > 0;
    if (isOnMap && !isTaken && !lane.groups.empty()) running.push_back(&lane);
  }
  return running;
}

std::vector<std::string> LevelConfig::GetAllTowersIDUsedInLevel() const {
  std::vector<std::string> ids;
  for (const BuildingSpotData& spot : levelData.buildingSpotDataList) {
    const std::string& id = spot.buildingConfig->UnitId();
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> LevelConfig::GetAllNonEnemyUnitsUsedInLevel() const {
  const AppServiceField<UnitConfigService> configs;
  std::vector<std::string> ids;
  for (const UnitConfig* config : configs->TryGetUnitConfigsByCategoryId(IdContainer::UnitCategory::TownHouse)) {
    ids.push_back(config->UnitId());
  }
  std::ranges::copy(GetAllTowersIDUsedInLevel(), std::back_inserter(ids));
  return ids;
}

float LevelConfig::DamagePerDuration() const {
  // Divides totals instead of averaging the waves: 100 damage in 10 and 100 in 40 give 200 / 50 =
  // 4, not 6.25.
  return static_cast<float>(Sum(waves, &Wave::Damage)) / Sum(waves, &Wave::Duration);
}

float LevelConfig::HitPointsPerSecond() const {
  return static_cast<float>(Sum(waves, &Wave::HitPoints)) / Sum(waves, &Wave::Duration);
}

std::pair<std::string, std::string> LevelId::AsZeroPaddedTuple() const {
  const auto [island, level] = AsHumanizedTuple();
  // Pads to at least two digits: indices 0 and 4 become "01" and "05", while 100 stays "100".
  return {fmt::format("{:02}", island), fmt::format("{:02}", level)};
}

std::string LevelId::AsAnalyticsIdentifier() const {
  const auto [island, level] = AsZeroPaddedTuple();
  return fmt::format("Level-{}-{}", island, level);
}

}  // namespace app
