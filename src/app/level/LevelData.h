#pragma once

#include "sdk/Prelude.h"

namespace app {

class BuildingConfig;
class SpawnLocatorConfig;

/// Parallel lists: entry i names the tile of cell i.
struct TilemapData {
  std::vector<Vec2i> tilePositions;
  std::vector<std::string> tileNames;

  FIELDS(Required(tilePositions), tileNames)
};

/// A spawn point of the map, and the locator that it places.
struct SpawnPointData {
  Vec2 position{0.f};
  const SpawnLocatorConfig* spawnLocatorConfig = nullptr;

  FIELDS(position, spawnLocatorConfig)
};

/// A building spot of the map, and the building that it offers.
struct BuildingSpotData {
  Vec2 position{0.f};
  const BuildingConfig* buildingConfig = nullptr;

  FIELDS(position, Required(buildingConfig))
};

/// A level's map: its tiles, and where everything stands on them.
struct LevelData {
  /// Leaves the decoration, the path graph and the two positions.
  void CleanAllData();
  void SaveTilemapData(std::string tileName, Vec2i cell);
  std::optional<std::vector<std::uint8_t>> TryLoadPathfinding() const;

  TilemapData savedTilemapData;
  Ref<GameObject> decorationContainer;
  std::vector<SpawnPointData> spawnPointDataList;
  std::vector<BuildingSpotData> buildingSpotDataList;

  /// Baked, never authored.
  std::vector<std::uint8_t> pathfindingData;
  Vec2 townHousePosition{0.f};
  Vec2 heroPosition{0.f};

  FIELDS(savedTilemapData, decorationContainer, spawnPointDataList, buildingSpotDataList, townHousePosition,
         heroPosition)
};

}  // namespace app
