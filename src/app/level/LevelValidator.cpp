#include "app/level/LevelValidator.h"

#include "engine/paths/GridGraph.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

std::string NameOf(const SpawnLocatorConfig* locator) { return locator ? locator->Name() : "none"; }

}  // namespace

void LevelValidator::Validate() {
  for (const std::string& fault : FindFaults()) Logger::LogError(this, fault);
}

std::vector<std::string> LevelValidator::FindFaults() {
  if (_levelConfig.waves.empty()) return {"There are no waves in the level!"};

  CheckMap();
  for (const Wave& wave : _levelConfig.waves) CheckWave(wave);
  const std::optional<LevelDataContainer>& start = _levelConfig.overrideSaveData;
  if (start && !_levelConfig.TryGetWaveByNr(start->waveNumber))
    Report("The starting state names no wave of the level!");
  return std::exchange(_faults, {});
}

void LevelValidator::CheckMap() {
  const LevelData& data = _levelConfig.levelData;
  const std::optional<GridGraph> graph = GridGraph::FromBytes(data.pathfindingData);
  if (!graph) return Report("The level has no map!");

  const auto checkWayFrom = [&](Vec2 position, const std::string& name) {
    if (!graph->IsReachable(position, data.townHousePosition)) Report("No path leads from {} to the town house!", name);
  };
  checkWayFrom(data.heroPosition, "the hero");
  for (const BuildingSpotData& spot : data.buildingSpotDataList) checkWayFrom(spot.position, "a building spot");

  std::set<const SpawnLocatorConfig*> locators;
  for (const auto& [position, locator] : data.spawnPointDataList) {
    checkWayFrom(position, "spawn point " + NameOf(locator));
    if (!locators.insert(locator).second) Report("Spawn point {} is on the map twice!", NameOf(locator));
  }
}

void LevelValidator::CheckWave(const Wave& wave) {
  if (wave.countdown <= 0.f) Report("There is no build time in Wave {}!", wave.waveNr);
  if (wave.lanes.empty()) return Report("There are no lanes in Wave {}!", wave.waveNr);

  const std::vector<const WaveLane*> running = _levelConfig.RunningLanes(wave);
  for (const WaveLane& lane : wave.lanes) {
    CheckLane(wave.waveNr, lane);
    if (!lane.groups.empty() && std::ranges::count(running, &lane) == 0) {
      Report("No spawn point runs Wave {} - Lane: {}", wave.waveNr, NameOf(lane.location));
    }
  }
  if (std::ranges::all_of(running, [](const WaveLane* lane) { return lane->Monsters().empty(); })) {
    Report("There are no monsters in Wave {}!", wave.waveNr);
  }
}

void LevelValidator::CheckLane(int waveNr, const WaveLane& lane) {
  const std::string where = fmt::format("{} - Lane: {}", waveNr, NameOf(lane.location));
  if (lane.groups.empty()) Report("There are no groups in Wave {}", where);

  for (std::size_t order = 0; order < lane.groups.size(); ++order) {
    const MonsterGroupConfig* group = lane.groups[order].monsterGroup;
    if (!group) {
      Report("Monster group is not set! {} Group Order: {}", where, order);
      continue;
    }
    if (group->steps.empty()) Report("Steps for monster group are not set! {} Group Order: {} ", where, order);
    for (std::size_t step = 0; step < group->steps.size(); ++step) {
      if (group->steps[step].monsterConfig) continue;
      Report("Monster is not set in step! {} Group Order: {} Step Order: {}", where, order, step);
    }
  }
}

}  // namespace app
