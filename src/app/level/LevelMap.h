#pragma once

#include "app/level/LevelData.h"

namespace app {

class Biome;
class VarnelRuleTile;

enum class Landmark { None, Hero, TownHouse };

/// What one character of a map stands for. Tiles are named as in the biome's palette.
struct MapSymbol {
  std::string tile;

  /// Takes the tile's place on every second cell, as on a chessboard.
  std::string alternate;
  bool IsAlternateIn(Vec2i cell) const { return !alternate.empty() && (cell.x + cell.y) % 2 != 0; }
  /// The tile or its alternate, leaving the scatter aside.
  const std::string& TileIn(Vec2i cell) const { return IsAlternateIn(cell) ? alternate : tile; }

  /// Takes the tile's place here and there, where each neighbour is the same character or the surroundings.
  std::string scatter;

  /// The building that a spot in this cell offers.
  std::string spot;
  const SpawnLocatorConfig* spawnPoint = nullptr;
  Landmark landmark = Landmark::None;

  /// The character that always stands right of this one, as "]" in a cliff's "[]"; the map is refused where either
  /// half stands alone.
  std::string rightHalf;

  FIELDS(tile, alternate, scatter, spot, spawnPoint, landmark, rightHalf)
};

/// A level's map as it is written: rows of characters, the top row first. The bottom row is at y 0, the middle column
/// at x 0.
struct LevelMap {
  /// Fills in the tiles with their surroundings, all that stands on them and the path graph. Throws ContentError.
  void Bake(LevelData& data) const;

  /// The ground that the rows cover.
  Rect Area() const;

  /// What the land round the rows holds in a cell, however far out: the surroundings' tile or its alternate. Throws
  /// ContentError.
  const VarnelRuleTile& SurroundingTile(Vec2i cell) const;

  const Biome* biome = nullptr;
  std::vector<std::string> rows;
  std::map<std::string, MapSymbol> legend;

  /// The character that fills the land all round the rows.
  std::string surroundings;
  int seed = 0;
  float scatterChance = 0.f;

  /// A lane starts at the spawn point of its name, so no two characters name one.
  FIELDS(Required(biome), rows, Distinct(legend, "spawnPoint.locatorName"), surroundings, seed,
         Within(scatterChance, 0, 1))
};

/// Levels name a unit by the last part of its config's path. Throws ContentError when there is none.
std::string UnitConfigPath(std::string_view name);

}  // namespace app
