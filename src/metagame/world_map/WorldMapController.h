#pragma once

#include "metagame/camera/CameraService.h"
#include "metagame/world_map/LevelDots.h"
#include "metagame/world_map/WorldMapVisualService.h"

namespace engine {
class SpriteRenderer;
}

namespace metagame {

/// One island: its dots, its decoration and its monster. Every other row is mirrored.
class IslandRowController final : public Component {
 public:
  static LevelDotController::LevelState GetLevelState(int index, int modeProgress);

  /// `islandNr` counts from 1.
  void UpdateView(const Island& island, int islandNr, GameModeId gameModeId, int startingLevelIndex);
  bool IsIslandUnlocked() const { return _islandUnlocked; }

  const LevelDotGroup& GroupTemplateFor(const Island& island) const;

  /// The most levels that an island of this row can show.
  int MostDots() const;

  /// Throws at the list of groups, which stops short of the `levels` that the islands named in `askers` show.
  [[noreturn]] void RefuseShortOfGroups(int levels, const std::string& askers) const;

 private:
  /// The group for a number of levels holds just as many dots: with fewer an island of that many could not be drawn,
  /// and with more it would show dots that stand for no level.
  void OnAssembled() override;

  void Decorate(const Island& island, bool isRight);

  Ref<Transform> leveldotsFolder;
  Ref<Transform> decoFolder;

  /// The group of one dot, of two dots, and so on.
  std::vector<Ref<LevelDotGroup>> levelDotGroupTemplates;

  Ref<LevelDotGroup> _levelDotsGroup;
  bool _islandUnlocked = false;

  FIELDS(Required(leveldotsFolder), Required(decoFolder), Required(levelDotGroupTemplates))
};

/// Builds the world map when it starts: it stacks the islands, far enough apart that the camera never shows the dots of
/// two at once, lays a floor under each run of one biome, and puts clouds over what is still locked.
class WorldMapController final : public Component {
 public:
  void RefreshView();

  /// What would leave an island short of dots or floor, or a level of the main mode without its dot.
  std::vector<std::string> FindFaults(const std::vector<Island>& islands, std::size_t mainLevelCount) const;

  /// Throws at the row's list of groups when islands that together show just the main mode's levels ask for more
  /// levels than the row has groups for: the islands are right as they stand, and the list lost its longest groups.
  void CheckRowHoldsIslands(const std::vector<Island>& islands, std::size_t mainLevelCount,
                            std::string_view islandsPath) const;

 private:
  /// Every sea floor piece of the map is laid under a run of islands or above the map, so the list names each once.
  void OnAssembled() override;
  void OnStart() override;
  void StackRows();
  void CloseFloorSection(std::size_t section, float startY, float height);
  void PlaceClouds(float firstLockedY);
  float HeightOf(const Island& island) const;
  /// How far above its place in the stack a row must go, after the row below it, for the camera never to show the
  /// dots of both at once.
  float RiseToClear(const Island& below, float belowY, const Island& island, float y) const;

  Ref<Transform> islandRowsFolder;
  Ref<IslandRowController> islandRowTemplate;

  /// A piece for each section, and optionally one more for above the map: every sibling of theirs with a sprite.
  std::vector<Ref<SpriteRenderer>> floor;
  Ref<Transform> binomeBorderFolder;
  Ref<GameObject> binomeBorderObject;
  Ref<GameObject> cloudShadow;
  Ref<GameObject> cloudsPatch;

  /// The top of what has been stacked so far.
  float islandOffsetY = 0.f;

  std::vector<Ref<IslandRowController>> _islandRows;
  MetaGameServiceField<WorldMapVisualService> _worldMapVisualService;
  MetaGameServiceField<CameraService> _cameraService;

  FIELDS(Required(islandRowsFolder), Required(islandRowTemplate), Required(floor), binomeBorderFolder,
         Required(binomeBorderObject), Required(cloudShadow), Required(cloudsPatch), islandOffsetY)
};

}  // namespace metagame
