#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class TileMap;

/// The solid tiles of the TileMap on the same object, as one collider. It follows changes to the tiles; the map may be
/// moved, but not turned or scaled.
class TileMapCollider final : public Collider {
 public:
  Shape WorldShape() const override;

  /// A hair inside the nearest solid tile, so that the point rounds to that tile's cell.
  Vec2 ClosestPoint(Vec2 point) const override;
  bool Overlaps(const Shape& shape) const override;
  const std::vector<Shape>* Pieces() const override;

 private:
  void Refresh() const;
  void MergeRows(const TileMap& map) const;

  mutable std::vector<Shape> _pieces;  // One for each run of solid tiles, the bottom row first.
  mutable Rect _bounds;
  mutable Vec2 _origin{0.f};
  mutable int _version = -1;
};

}  // namespace engine
