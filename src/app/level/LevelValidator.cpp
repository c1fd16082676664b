#include "app/level/LevelValidator.h"

#include "app/ids/IdContainer.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/UnitConfig.h"
#include "engine/paths/GridGraph.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

std::string NameOf(const SpawnLocatorConfig* locator) { return locator ? locator->Name() : "none"; }

/// A wave as its field's path names it, counted from 0 like every other list: the game's "Wave 3" is "waves.2".
std::string PathOf(const Wave& wave) { return fmt::format("waves.{}", wave.waveNr - 1); }

/// Of a portal at a row and column with no lane beside it, the one cell round it that the lane leads into, which is to
/// blame for cutting it off: the only one with the lane straight on beyond it, as a road drawn on from the portal, or
/// else the only one that touches a lane. None where no single cell tells.
std::optional<std::pair<int, int>> CellCuttingLane(const std::vector<std::vector<std::string>>& cells, int row,
                                                   int column, const std::function<bool(int, int)>& isLane) {
  const auto cellsLeadingOn = [&](bool isStraight) {
    std::vector<std::pair<int, int>> found;
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const int nearRow = row + y;
        const int nearColumn = column + x;
        if ((x == 0 && y == 0) || nearRow < 0 || nearColumn < 0 || nearRow >= std::ssize(cells) ||
            nearColumn >= std::ssize(cells[nearRow])) {
          continue;
        }
        bool leadsOn = false;
        for (int beyondY = -1; beyondY <= 1; ++beyondY) {
          for (int beyondX = -1; beyondX <= 1; ++beyondX) {
            const bool isPortal = x + beyondX == 0 && y + beyondY == 0;
            const bool isOn = !isStraight || (beyondX == x && beyondY == y);
            leadsOn |=
                (beyondX != 0 || beyondY != 0) && !isPortal && isOn && isLane(nearRow + beyondY, nearColumn + beyondX);
          }
        }
        if (leadsOn) found.emplace_back(nearRow, nearColumn);
      }
    }
    return found;
  };
  for (const bool isStraight : {true, false}) {
    const std::vector<std::pair<int, int>> found = cellsLeadingOn(isStraight);
    if (found.size() == 1) return found.front();
    if (!found.empty()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void LevelValidator::Validate() {
  for (const std::string& fault : FindFaults()) Logger::LogError(this, fault);
}

std::vector<std::string> LevelValidator::FindFaults() {
  if (_levelConfig.waves.empty()) return {"There are no waves in the level!"};

  // Without a map no lane is run and nothing stands anywhere: what follows from that is not told beside it.
  if (!GridGraph::FromBytes(_levelConfig.levelData.pathfindingData)) return {"map.rows: The level has no map!"};
  CheckMap();
  CheckPlacements();
  for (const Wave& wave : _levelConfig.waves) CheckWave(wave);
  // A lane that no spawn point of the map runs is told once, with every wave that sends it.
  std::vector<std::pair<std::string, std::vector<std::string>>> lanesNotRun;
  for (const Wave& wave : _levelConfig.waves) {
    const std::vector<const WaveLane*> running = _levelConfig.RunningLanes(wave);
    for (const WaveLane& lane : wave.lanes) {
      if (lane.groups.empty() || std::ranges::count(running, &lane) != 0) continue;
      const std::string name = NameOf(lane.location);
      auto told = std::ranges::find(lanesNotRun, name, &std::pair<std::string, std::vector<std::string>>::first);
      if (told == lanesNotRun.end()) told = lanesNotRun.insert(told, {name, {}});
      told->second.push_back(PathOf(wave));
    }
  }
  for (const auto& [lane, waves] : lanesNotRun) {
    Report(
        "{}, lane {}: no spawn point of the map runs it{}", waves.front(), lane,
        waves.size() == 1 ? "" : fmt::format(", which {} send too", fmt::join(waves.begin() + 1, waves.end(), ", ")));
  }
  const std::optional<LevelDataContainer>& start = _levelConfig.overrideSaveData;
  if (start) CheckStartingState(*start);
  return std::exchange(_faults, {});
}

void LevelValidator::CheckStartingState(const LevelDataContainer& start) {
  if (!_levelConfig.TryGetWaveByNr(start.waveNumber))
    Report("overrideSaveData.waveNumber: the level has no wave {}; its waves are 1 to {}", start.waveNumber,
           _levelConfig.waves.size());

  // The map's hero and town house stand in for those that it leaves out, but a second of either has no place.
  std::map<std::string, int> categoryCounts;
  const std::vector<UnitConfig*> configs = Assets::LoadAll<UnitConfig>("config/units");
  for (std::size_t i = 0; i < start.units.list.size(); ++i) {
    const std::string& id = start.units.list[i].unitId;
    // An id that names no unit is a name like any other, which CheckNames refuses where it is written.
    const auto config = std::ranges::find(configs, id, &UnitConfig::UnitId);
    if (config == configs.end()) continue;
    // What a unit is goes by its class where the class says it: a faction or a category that contradicts it is
    // refused where it is written.
    const bool isMonster = (*config)->TakenCategory() == IdContainer::UnitCategory::Monster ||
                           (*config)->TakenFaction().value_or((*config)->Faction()) == Faction::Monsters;
    if (isMonster || (*config)->TakenCategory() == IdContainer::UnitCategory::Pet) {
      // The level keeps only what stands for the player: monsters come with the waves, and a pet with its hero.
      Report(
          "overrideSaveData.units.list.{}.unitId: \"{}\" is a {}, which a level's saved state never holds; it "
          "holds the units other than monsters and pets",
          i, id, isMonster ? "monster" : "pet");
    } else {
      ++categoryCounts[std::string((*config)->TakenCategory())];
    }
  }
  // What the state places stands on the map, and lives: a health above the maximum is the maximum.
  for (std::size_t i = 0; i < start.units.list.size(); ++i) {
    const LevelDataContainer::UnitData& unit = start.units.list[i];
    CheckOnMap(fmt::format("overrideSaveData.units.list.{}.xPosition", i), {unit.xPosition, unit.yPosition},
               fmt::format("overrideSaveData.units.list.{}.yPosition", i));
    if (unit.health < 1) {
      Report(
          "overrideSaveData.units.list.{}.health: {}, but a unit that the level starts with is alive: its health is "
          "at least 1, and one above its maxHealth is its maxHealth",
          i, unit.health);
    }
  }
  for (std::size_t i = 0; i < start.buildingSpots.list.size(); ++i) {
    const LevelDataContainer::BuildingSpotData& spot = start.buildingSpots.list[i];
    CheckOnMap(fmt::format("overrideSaveData.buildingSpots.list.{}.xPosition", i), {spot.xPosition, spot.yPosition},
               fmt::format("overrideSaveData.buildingSpots.list.{}.yPosition", i));
  }
  for (const char* category : {IdContainer::UnitCategory::Hero, IdContainer::UnitCategory::TownHouse}) {
    if (categoryCounts[category] > 1) {
      Report("overrideSaveData.units: the starting state places {} units of category {}, and may place one",
             categoryCounts[category], category);
    }
  }
}

void LevelValidator::CheckMap() {
  const LevelData& data = _levelConfig.levelData;
  const std::optional<GridGraph> graph = GridGraph::FromBytes(data.pathfindingData);
  if (!graph) return;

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

  // A portal with no lane beside it sends only what flies: one that walks would find its lane cut at the portal.
  const LevelMap& map = _levelConfig.map;
  std::vector<std::vector<std::string>> cells;
  for (const std::string& row : map.rows) cells.push_back(CharactersOf(row));
  const auto isLane = [&](int row, int column) {
    if (row < 0 || column < 0 || row >= std::ssize(cells) || column >= std::ssize(cells[row])) return false;
    const auto symbol = map.legend.find(cells[row][column]);
    return symbol != map.legend.end() && symbol->second.tile == "lane";
  };
  for (int row = 0; row < std::ssize(cells); ++row) {
    for (int column = 0; column < std::ssize(cells[row]); ++column) {
      const auto symbol = map.legend.find(cells[row][column]);
      if (symbol == map.legend.end() || !symbol->second.spawnPoint || !isLane(row, column)) continue;
      bool isBesideLane = false;
      for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) isBesideLane |= (x != 0 || y != 0) && isLane(row + y, column + x);
      }
      if (isBesideLane) continue;
      for (const Wave& wave : _levelConfig.waves) {
        const auto lane = std::ranges::find(wave.lanes, symbol->second.spawnPoint, &WaveLane::location);
        if (lane == wave.lanes.end()) continue;
        const std::vector<const BaseMonsterConfig*> monsters = lane->Monsters();
        const auto walker = std::ranges::find_if(
            monsters, [](const BaseMonsterConfig* monster) { return monster && !monster->IsFlying(); });
        if (walker == monsters.end()) continue;
        const std::string sends = fmt::format("{} sends {} from it, which walks", PathOf(wave), (*walker)->Name());
        if (const std::optional<std::pair<int, int>> cut = CellCuttingLane(cells, row, column, isLane)) {
          const auto [cutRow, cutColumn] = *cut;
          Report(
              "map.rows.{}, column {}: '{}' cuts spawn point {}, at map.rows.{}, column {}, off its lane, which runs "
              "on beyond it, and {}; draw the lane through here",
              cutRow, cutColumn + 1, cells[cutRow][cutColumn], NameOf(symbol->second.spawnPoint), row, column + 1,
              sends);
        } else {
          Report(
              "map.rows.{}, column {}: spawn point {} stands on a lane, but no lane runs beside it, and {}; draw its "
              "lane on from the portal",
              row, column + 1, NameOf(symbol->second.spawnPoint), sends);
        }
        break;
      }
    }
  }
}

void LevelValidator::CheckOnMap(const std::string& field, Vec2 position, const std::string& yField) {
  const Rect area = _levelConfig.map.Area();
  if (area.IsEmpty() || area.Contains(position)) return;
  const bool isXOn = area.Contains({position.x, area.Center().y});
  Report("{}: ({}, {}) is off the map, which runs from ({}, {}) to ({}, {})", isXOn && !yField.empty() ? yField : field,
         position.x, position.y, area.min.x, area.min.y, area.max.x, area.max.y);
}

void LevelValidator::CheckPlacements() {
  // Two things in one cell stand in each other, and the hero meets only one of them.
  std::map<std::pair<int, int>, std::string> taken;
  const auto place = [&](const std::string& field, Vec2 position) {
    CheckOnMap(field, position);
    const std::pair cell{static_cast<int>(std::floor(position.x + 0.5f)),
                         static_cast<int>(std::floor(position.y + 0.5f))};
    const auto [first, isNew] = taken.emplace(cell, field);
    if (!isNew)
      Report("{}: ({}, {}) is in the cell of {}; give each its own", field, position.x, position.y, first->second);
  };
  for (std::size_t i = 0; i < _levelConfig.offersInLevel.size(); ++i) {
    place(fmt::format("offersInLevel.{}.spawnPosition", i), _levelConfig.offersInLevel[i].spawnPosition);
  }
  // The decoration's objects in the world, that is: a canvas over the level is placed on the screen.
  if (const GameObject* decoration = _levelConfig.levelData.decorationContainer.Get()) {
    for (const Transform* child : decoration->GetTransform().Children()) {
      if (dynamic_cast<const RectTransform*>(child)) continue;
      place(fmt::format("levelData.decorationContainer.children.{}.position", child->GetGameObject().Name()),
            decoration->GetTransform().LocalPosition() + child->LocalPosition());
    }
  }
}

void LevelValidator::CheckWave(const Wave& wave) {
  if (wave.countdown <= 0.f) Report("{}: there is no build time; give a countdown", PathOf(wave));
  if (wave.lanes.empty()) return Report("{}: There are no lanes in Wave {}!", PathOf(wave), wave.waveNr);

  const std::vector<const WaveLane*> running = _levelConfig.RunningLanes(wave);
  for (const WaveLane& lane : wave.lanes) CheckLane(wave, lane);
  // Monsters that all go by lanes which nothing runs are told with those lanes, not as a wave without any.
  const bool sendsLaneNotRun = std::ranges::any_of(wave.lanes, [&](const WaveLane& lane) {
    return !lane.groups.empty() && std::ranges::count(running, &lane) == 0;
  });
  if (!sendsLaneNotRun && std::ranges::all_of(running, [](const WaveLane* lane) { return lane->Monsters().empty(); })) {
    Report("{}: there are no monsters", PathOf(wave));
  }
}

void LevelValidator::CheckLane(const Wave& wave, const WaveLane& lane) {
  // The validator's own words, after the lane's field path: a lane is written under its spawn point's name.
  const std::string name = NameOf(lane.location);
  const std::string where = fmt::format("{}.{}", PathOf(wave), name);
  if (lane.groups.empty()) Report("{}: There are no groups in Wave {} - Lane: {}", where, wave.waveNr, name);

  for (std::size_t order = 0; order < lane.groups.size(); ++order) {
    const MonsterGroupConfig* group = lane.groups[order].monsterGroup;
    const std::string groupPath = fmt::format("{}.groups.{}", where, order);
    if (!group) {
      Report("{}.monsterGroup: Monster group is not set! {} - Lane: {} Group Order: {}", groupPath, wave.waveNr, name,
             order);
      continue;
    }
    if (group->steps.empty()) {
      Report("{}.monsterGroup.steps: Steps for monster group are not set! {} - Lane: {} Group Order: {} ", groupPath,
             wave.waveNr, name, order);
    }
    for (std::size_t step = 0; step < group->steps.size(); ++step) {
      if (group->steps[step].monsterConfig) continue;
      Report(
          "{}.monsterGroup.steps.{}.monsterConfig: Monster is not set in step! {} - Lane: {} Group Order: {} Step "
          "Order: {}",
          groupPath, step, wave.waveNr, name, order, step);
    }
  }
}

}  // namespace app
