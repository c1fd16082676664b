#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace engine {

/// A grid of tiles, one unit each, with the centre of cell (x, y) at that local position. It is authored as rows of
/// characters, top row first, and a legend; a space is an empty cell. What a cell looks like is up to its Tile.
class TileMap final : public Renderer {
 public:
  /// Both corners are included. It is empty when `max` is below `min`.
  struct Bounds {
    Vec2i min{0};
    Vec2i max{-1};
  };

  TileMap() { sortingLayer = SortingLayer::Ground; }

  /// Null for an empty cell.
  const Tile* GetTile(Vec2i cell) const;
  void SetTile(Vec2i cell, const Tile* tile);
  void ClearAllTiles();
  bool IsSolid(Vec2i cell) const;
  /// The smallest box that holds every tile.
  Bounds CellBounds() const;
  /// Grows with every change, so that a collider or a graph can tell when it is out of date.
  int Version() const { return _version; }

  Vec2i WorldToCell(Vec2 position) const;
  Vec2 CellToWorld(Vec2i cell) const;

  void Draw(DrawList& list) override;
  void Enqueue(RenderQueue& queue) override;
  void DrawPiece(DrawList& list, int piece) override;

 private:
  struct RowOrder {
    bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
  };

  void OnAssembled() override;
  void LayOut();

  std::vector<std::string> rows;
  std::map<std::string, const Tile*> legend;
  Vec2i origin{0};  ///< The cell of the bottom row's first character.

  std::map<Vec2i, const Tile*, RowOrder> _tiles;
  int _version = 0;
  int _laidOutVersion = -1;
  std::vector<Stamp> _flatStamps;
  std::vector<Stamp> _standingStamps;

  FIELDS_WITH(Renderer, rows, legend, origin)
};

}  // namespace engine
