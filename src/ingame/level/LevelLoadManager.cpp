#include "app/level/Biome.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/waves/SpawnPointController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

/// Builds the started level's ground, decoration, path graph and spawn points, and fits the camera to them. The land
/// round the map goes on as far as the camera looks, whatever the screen's shape.
class LevelLoadManager final : public Component {
  void OnCreate() override {
    const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
    if (!level) return;

    LoadTileMap(level->levelData.savedTilemapData, level->map.biome->palette);
    _map = &level->map;
    _grown = tilemap->CellBounds();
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

  // After the camera's own late update, which comes first in the scene: what it shows now is what is drawn.
  void OnLateUpdate() override {
    if (const Camera* camera = Camera::Main()) GrowSurroundings(*camera);
  }

  /// The camera shows the cells that its view touches, and one more all round for the trees that lean into it. Once it
  /// shows one that is not grown yet, some more are grown at once, so that a view that widens little by little, as the
  /// banners come, lays the map out again only now and then.
  void GrowSurroundings(const Camera& camera) {
    if (!_map) return;
    const auto cellsAround = [&](float margin) {
      const Rect view = camera.WorldRect().Expanded(margin);
      return TileMap::Bounds{tilemap->WorldToCell(view.min), tilemap->WorldToCell(view.max)};
    };
    const auto isGrown = [this](Vec2i cell) {
      return glm::all(glm::greaterThanEqual(cell, _grown.min)) && glm::all(glm::lessThanEqual(cell, _grown.max));
    };
    const TileMap::Bounds shown = cellsAround(1.f);
    if (isGrown(shown.min) && isGrown(shown.max)) return;

    const TileMap::Bounds wanted = cellsAround(3.f);
    const TileMap::Bounds grown{glm::min(_grown.min, wanted.min), glm::max(_grown.max, wanted.max)};
    for (int y = grown.min.y; y <= grown.max.y; ++y) {
      for (int x = grown.min.x; x <= grown.max.x; ++x) {
        if (!isGrown({x, y})) tilemap->SetTile({x, y}, &_map->SurroundingTile({x, y}));
      }
    }
    _grown = grown;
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
  Margins viewMargins;

  const LevelMap* _map = nullptr;
  TileMap::Bounds _grown;  ///< The cells that hold the map or its surroundings.

  FIELDS(Required(tilemap), Required(pathGraphHost), decorationContainerParent, Required(spawnPointTemplate),
         spawnPointsParent, viewMargins)
};

namespace {

/// The "extends" that a level's file wrote for a child of its decoration, or null, as for one that a base level wrote.
const Json* ExtendsOf(const LevelConfig& level, const std::string& child) {
  const Json* json = nullptr;
  try {
    json = Documents::Find(level.Path()).json;
  } catch (const ContentError&) {
    return nullptr;
  }
  for (const std::string_view key : {"levelData", "decorationContainer", "children"}) {
    json = json && json->IsObject() ? json->Find(key) : nullptr;
  }
  json = json && json->IsObject() ? json->Find(child) : nullptr;
  const Json* extends = json && json->IsObject() ? json->Find("extends") : nullptr;
  return extends && extends->IsString() && extends->Place() ? extends : nullptr;
}

// The level makes each spawn point from its ground's spawnPointTemplate, at a digit of its map, and gives it the lane
// that starts there. One that a level's decoration places stands where a decoration was meant, such as the stand that
// sells a reward, and runs no lane: it is told at the "extends" that made it one.
void CheckSpawnPointsAreMadeByTheLevel() {
  std::vector<std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* level = dynamic_cast<const LevelConfig*>(asset);
    if (!level || !level->levelData.decorationContainer) continue;
    for (const Transform* child : level->levelData.decorationContainer->GetTransform().Children()) {
      const GameObject& object = child->GetGameObject();
      if (object.GetComponentsInChildren<SpawnPointController>(/*includeInactive=*/true).empty()) continue;
      const Json* extends = ExtendsOf(*level, object.Name());
      faults.push_back(
          fmt::format("{}: {} a spawn point, which the level makes at a digit of its map for the lane "
                      "that starts there; among the decorations it runs no lane",
                      extends ? Documents::Describe(*extends->Place()) : Assets::WhereWritten(object),
                      extends ? extends->AsString() + " is" : "it holds"));
    }
  }
  // One that a scene holds runs no lane either, as one that a template of the scene took through an "extends" of
  // another kind: its portal and wave marker stand where that object is. Told at that "extends", or where written.
  for (const std::string& path : Assets::List("scenes")) {
    const GameObject& root = Assets::Load<GameObject>(path);
    for (const SpawnPointController* spawnPoint :
         root.GetComponentsInChildren<SpawnPointController>(/*includeInactive=*/true)) {
      const std::string need = fmt::format(
          "it then brings the spawn point {} into {}, where it runs no lane: the level makes each at a digit of its "
          "map",
          spawnPoint->GetGameObject().Path(), path);
      const auto holdsNone = [](GameObject& built) {
        return built.GetComponentsInChildren<SpawnPointController>(/*includeInactive=*/true).empty();
      };
      try {
        for (const Transform* above = &spawnPoint->GetTransform(); above && above->Parent(); above = above->Parent())
          TreeLoader::ThrowIfMadeOfAnotherKind(above->GetGameObject(), holdsNone, need);
        faults.push_back(
            fmt::format("{}: holds a spawn point, which the level makes at a digit of its map for the "
                        "lane that starts there; in {} it runs no lane",
                        Assets::WhereWritten(spawnPoint->GetGameObject()), path));
      } catch (const ContentError& error) {
        if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
      }
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckSpawnPointsAreMadeByTheLevel);
REGISTER_TYPE(LevelLoadManager);
MAKES_FROM(LevelLoadManager, spawnPointTemplate);
REQUIRE_IN_SCENE("scenes/ingame", "Ground", LevelLoadManager);  // without it a level has no ground, paths or spawns

}  // namespace ingame
