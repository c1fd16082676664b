#pragma once

#include "engine/render/Tile.h"
#include "sdk/Prelude.h"

namespace app {

/// The kind of tile that levels are made of.
class VarnelRuleTile final : public Tile {
 public:
  /// A shot that reaches a border tile has missed.
  bool IsBorderTile() const { return isBorderTile; }

  /// What it costs a monster to cross; they take the cheapest way.
  std::uint8_t PathCost() const;

 private:
  bool isBorderTile = false;
  std::uint8_t pathCost = 1;

  FIELDS_WITH(Tile, isBorderTile, pathCost)
};

/// Tiles by name. It is authored as "tiles" and "words": each `$word` in the tiles is replaced before they are read, so
/// that all biomes share one description and give only their sprites and colours.
struct TilePalette {
  const VarnelRuleTile* Find(const std::string& name) const;
  /// With no tiles, nothing could be drawn or walked: a palette taken back by a null is missing.
  bool empty() const { return tiles.empty(); }

  std::map<std::string, const VarnelRuleTile*> tiles;
};

/// The look of a level's ground.
class Biome final : public Asset {
 public:
  Color groundColor;
  TilePalette palette;

  FIELDS(groundColor, Required(palette))
};

}  // namespace app

template <>
struct engine::Codec<app::TilePalette> {
  static void Read(app::TilePalette& palette, const Json& json, Reader& reader);
};
