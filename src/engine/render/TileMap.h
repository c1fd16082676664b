#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace engine {

/// A grid of tiles, one unit each, with the centre of cell (x, y) at that local position. It is authored as rows of
/// characters, top row first, and a legend; a space is an empty cell. What a cell looks like is up to its Tile.
///
/// Its flat layers are painted once into a picture at the screen's density, again when the map or the density changes,
/// and each frame draws that picture as one quad, placed on whole screen pixels; the standing stamps sort among the
/// characters one by one. A placement that turns or stretches the map draws the flat stamps too.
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

  /// The largest picture of the flat layers, in pixels a side; a map drawn larger draws them stamp by stamp.
  static constexpr int LargestPicture = 4096;

  void OnAssembled() override;
  void LayOut();
  void DrawFlatStamps(DrawList& list) const;
  /// False if it could not, and the stamps must be drawn.
  bool DrawFlatPicture(DrawList& list);
  bool PaintFlatPicture(float density);

  std::vector<std::string> rows;
  std::map<std::string, const Tile*> legend;
  Vec2i origin{0};          ///< The cell of the bottom row's first character.
  bool flatPicture = true;  ///< Off, the flat layers are drawn stamp by stamp every frame.

  std::map<Vec2i, const Tile*, RowOrder> _tiles;
  int _version = 0;
  int _laidOutVersion = -1;
  std::vector<Stamp> _flatStamps;
  std::vector<Stamp> _standingStamps;
  Rect _flatBounds;
  std::unique_ptr<Picture> _picture;
  Rect _pictureRect;  ///< Where the picture lies, in local units.
  int _pictureVersion = -1;
  float _pictureDensity = 0;

  FIELDS_WITH(Renderer, rows, legend, origin, flatPicture)
};

}  // namespace engine
