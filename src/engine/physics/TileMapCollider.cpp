/*
 * Turns solid tiles into one box for each unbroken run in a row, in world space, and caches them.
 * The queries go through Refresh, which rebuilds the boxes when the map's version or position has
 * changed.
 */
#include "engine/physics/TileMapCollider.h"

#include <algorithm>

#include "engine/render/TileMap.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A tile in column 3 spans 2.5 to 3.5. Its edge at 3.5 could round to 4, while 3.49 rounds to 3.
constexpr float Hair = 0.01f;

}  // namespace

REGISTER_TYPE(TileMapCollider);

Shape TileMapCollider::WorldShape() const {
  Refresh();
  return Shape::Box(_bounds);
}

Vec2 TileMapCollider::ClosestPoint(Vec2 point) const {
  std::optional<Vec2> closest;
  for (Shape piece : *Pieces()) {
    piece.halfSize -= Hair;
    const Vec2 candidate = piece.ClosestPoint(point);
    if (!closest || glm::distance(candidate, point) < glm::distance(*closest, point)) {
      closest = candidate;
    }
  }
  // Without solid tiles the point itself comes back.
  return closest.value_or(point);
}

bool TileMapCollider::Overlaps(const Shape& shape) const {
  const Rect bounds = shape.Bounds();
  const auto rowOf = [](const Shape& piece) { return piece.center.y; };
  // Pieces are sorted by row, so a binary search finds the few rows in reach; the 0.5 is half a
  // tile's height. Bounds from 2.2 to 2.8 search centres from 1.7 to 3.3. Pieces() must come
  // first, since it refreshes _pieces for the next line.
  const auto first = std::ranges::lower_bound(*Pieces(), bounds.min.y - 0.5f, {}, rowOf);
  const auto last = std::ranges::upper_bound(std::as_const(_pieces), bounds.max.y + 0.5f, {}, rowOf);
  return std::any_of(first, last, [&](const Shape& piece) { return piece.Overlaps(shape); });
}

const std::vector<Shape>* TileMapCollider::Pieces() const {
  Refresh();
  return &_pieces;
}

void TileMapCollider::Refresh() const {
  const TileMap* map = GetComponent<TileMap>();
  const Vec2 origin = GetTransform().Position() + offset;
  if (!map || (map->Version() == _version && origin == _origin)) {
    return;
  }
  _version = map->Version();
  _origin = origin;
  MergeRows(*map);
}

void TileMapCollider::MergeRows(const TileMap& map) const {
  const auto cover = [&](Vec2i first, Vec2i last) {
    // Cell centres lie at whole numbers from the origin, so a cell reaches half a unit to each
    // side.
    return Rect{_origin + Vec2(first) - 0.5f, _origin + Vec2(last) + 0.5f};
  };
  const TileMap::Bounds cells = map.CellBounds();
  _bounds = cover(cells.min, cells.max);
  _pieces.clear();
  for (int y = cells.min.y; y <= cells.max.y; ++y) {
    for (int x = cells.min.x; x <= cells.max.x; ++x) {
      const int runStart = x;
      // Solid cells 2 to 4 leave x at 5 and make one box 3 wide; the loop then skips cell 5, known
      // to be empty. The run has no other end, so IsSolid must be false past the last column.
      while (map.IsSolid({x, y})) {
        ++x;
      }
      if (x > runStart) {
        _pieces.push_back(Shape::Box(cover({runStart, y}, {x - 1, y})));
      }
    }
  }
}

}  // namespace engine
