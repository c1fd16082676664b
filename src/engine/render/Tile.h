#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;
class TileMap;

/// A picture for the cells whose neighbours match. `neighbours` is three rows of three characters round the cell, top
/// row first: `#` must be of the tile's group, `.` must not be, and any other character may be either.
struct TileRule {
  std::vector<std::string> neighbours;
  std::vector<const Sprite*> sprites;
  bool flipX = false;

  FIELDS(neighbours, sprites, flipX)
};

/// One coat of a tile's look. Whatever is random in it depends only on the cell, so a map always looks the same.
struct TileLayer {
  std::vector<TileRule> rules;         ///< The first that matches gives the sprites.
  std::vector<const Sprite*> sprites;  ///< One is picked at random, where no rule matches.
  Color color{1, 1, 1, 1};
  int order = 0;             ///< Flat layers are painted by order over the whole map: all rims, then all bases.
  bool standing = false;     ///< A tree or a rock: it is sorted by its y among the characters.
  float chance = 1;          ///< The share of the cells that show it, from 0 to 1.
  std::optional<Vec2> size;  ///< In cells; the sprite's own size when absent.
  float scale = 1;
  float scaleJitter = 0;  ///< As a fraction, either way.
  Vec2 offset{0};
  Vec2 jitter{0};  ///< In cells, either way.
  bool randomFlip = false;
  bool flowing = false;  ///< Drawn along a smoothed line through the group's cells, and between them: a lane.

  FIELDS(rules, sprites, color, order, standing, Within(chance, 0, 1), size, Within(scale, -10, 10),
         Within(scaleJitter, 0, 1), offset, jitter, randomFlip, flowing)
};

/// One sprite that a tile puts on its map.
struct Stamp {
  const Sprite* sprite = nullptr;
  Rect rect;
  Color color;
  int order = 0;
  bool standing = false;
  float y = 0;
};

/// A kind of map cell: whether it blocks the way, and the layers it is painted with.
class Tile : public Asset {
 public:
  bool IsSolid() const { return solid; }
  /// Whether the other tile continues this one: it is the same, or both name the same group.
  bool Joins(const Tile* other) const;
  /// Appends the sprites that this tile shows in a cell of the map.
  void AddStamps(const TileMap& map, Vec2i cell, std::vector<Stamp>& stamps) const;

 protected:
  bool solid = false;
  std::string group;
  bool joinsEmpty = false;  ///< Rules take empty cells as the tile's own, so a cliff shows no edge at the map's end.
  std::vector<TileLayer> layers;

 private:
  bool Matches(const TileRule& rule, const TileMap& map, Vec2i cell) const;
  Vec2 SmoothedCentre(const TileMap& map, Vec2i cell) const;
  std::vector<Vec2> FlowPoints(const TileMap& map, Vec2i cell) const;

  FIELDS(solid, group, joinsEmpty, layers)
};

}  // namespace engine
