/*
 * Fills and clears the map's lists, and hands out a copy of its path graph.
 */
#include "app/level/LevelData.h"

namespace app {

void LevelData::CleanAllData() {
  savedTilemapData = {};
  spawnPointDataList.clear();
  buildingSpotDataList.clear();
}

void LevelData::SaveTilemapData(std::string tileName, Vec2i cell) {
  // Both lists grow together, which keeps entry i of each about the same tile.
  savedTilemapData.tileNames.push_back(std::move(tileName));
  savedTilemapData.tilePositions.push_back(cell);
}

std::optional<std::vector<std::uint8_t>> LevelData::TryLoadPathfinding() const {
  if (pathfindingData.empty()) return std::nullopt;
  return pathfindingData;
}

}  // namespace app
