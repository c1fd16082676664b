#pragma once

#include "app/level/LevelConfig.h"
#include "app/services/ServiceField.h"
#include "engine/render/Puppet.h"

namespace metagame {

class LevelDotController;

enum class Biomes { None, Forest, Stony, Ice, Forest02 };

/// The ground and scenery of an island of the world map, laid out for a row on the right; a row on the left mirrors it.
class IslandDecoration final : public Component {
 public:
  void Face(bool isRight) {
    if (!isRight) GetTransform().SetLocalScale(GetTransform().LocalScale() * Vec2(-1.f, 1.f));
  }
};

/// One row of the world map, with a run of the main mode's levels.
struct Island {
  /// A change of biome between neighbours starts another section of the floor.
  Biomes biome = Biomes::None;
  Ref<IslandDecoration> decoTemplate;
  Ref<Puppet> enemyCharacterModel;
  float enemyScaleFactor = 1.f;
  float extraOffsetToNextIsland = 0.f;
  int levelCount = 1;

  FIELDS(biome, Required(decoTemplate), enemyCharacterModel, Within(enemyScaleFactor, -10, 10), extraOffsetToNextIsland,
         levelCount)
};

/// Holds the islands, bottom one first, and knows where on the map each level lies.
class WorldMapVisualService final : public BaseService, public IMetaGameService {
 public:
  const std::vector<Island>& Islands() const { return islands; }

  /// Counts from 1 over all islands. -1 for a negative id, and one more than there are levels for one beyond them.
  int GetLevelNumber(const LevelId& id) const;

  void Register(LevelDotController& dot);
  LevelDotController* TryGetLastLevelDotController() const;

  /// Nothing happens for a level that has no dot.
  void CameraOnLevelIndex(int index) const;
  void CameraOnLastEndedLevel() const;

 private:
  void Dispose() override { _levelDotControllers.clear(); }

  std::vector<Island> islands;
  std::vector<Ref<LevelDotController>> _levelDotControllers;

  FIELDS_WITH(BaseService, Required(islands))
};

namespace LevelIdExtensions {

int GetSimpleLevelNumber(const LevelId& levelId);
inline int GetSimpleLevelIndex(const LevelId& levelId) { return GetSimpleLevelNumber(levelId) - 1; }

}  // namespace LevelIdExtensions
}  // namespace metagame
