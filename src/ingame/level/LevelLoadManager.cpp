#include "app/level/Biome.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "ingame/waves/SpawnPointController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

/// Builds the started level's ground, decoration, path graph and spawn points, and fits the camera to them.
class LevelLoadManager final : public Component {
  void OnCreate() override {
    const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
    if (!level) return;

    LoadTileMap(level->levelData.savedTilemapData, level->map.biome->palette);
    LoadLevelDecoration(level->levelData);
    LoadPathfinding(level->levelData);
    InstantiateSpawnPoints(*level);
  }

  void OnStart() override {
    const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
    if (!level) return;

    const Rect area = level->map.Area();
    Camera::Main()->SetBackgroundColor(level->map.biome->groundColor);
    Camera::Main()->SetBounds(Rect{area.min + viewMargins.min, area.max + viewMargins.max});
  }

  void LoadTileMap(const TilemapData& data, const TilePalette& palette) {
    tilemap->ClearAllTiles();
    for (std::size_t i = 0; i < data.tileNames.size(); ++i) {
      if (const Tile* tile = palette.Find(data.tileNames[i])) {
        tilemap->SetTile(data.tilePositions.at(i), tile);
      } else {
        Logger::LogWarning(this, "Tile " + data.tileNames[i] + " not found in provided tiles array.");
      }
    }
  }

  void LoadLevelDecoration(const LevelData& data) {
    if (data.decorationContainer) Instantiate(*data.decorationContainer, decorationContainerParent);
  }

  void LoadPathfinding(const LevelData& data) {
    const std::optional<std::vector<std::uint8_t>> bytes = data.TryLoadPathfinding();
    if (!bytes || !pathGraphHost->Load(*bytes)) Logger::LogError(this, "Pathfinding for level was not found!!");
  }

  void InstantiateSpawnPoints(const LevelConfig& level) {
    for (const auto& [position, locator] : level.levelData.spawnPointDataList) {
      SpawnPointController& spawnPoint = Instantiate(*spawnPointTemplate, position, spawnPointsParent);
      spawnPoint.GetTransform().SetDepth(position.y);
      spawnPoint.Initialize(UnitSpawnInstructions(level.waves, *locator));
    }
  }

  Ref<TileMap> tilemap;
  Ref<PathGraphHost> pathGraphHost;
  Ref<Transform> decorationContainerParent;
  Ref<SpawnPointController> spawnPointTemplate;
  Ref<Transform> spawnPointsParent;

  /// Added to the map's corners, to give what the camera may show.
  Rect viewMargins;

  FIELDS(tilemap, pathGraphHost, decorationContainerParent, spawnPointTemplate, spawnPointsParent, viewMargins)
};

REGISTER_TYPE(LevelLoadManager);

}  // namespace ingame
