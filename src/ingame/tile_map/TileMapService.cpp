/*
 * Answers questions about the level's tiles and about how far a circle can travel before the
 * border stops it. The manager in the scene registers itself with the service on creation, and the
 * service forwards queries to it, with a harmless default while there is none.
 */
#include "ingame/tile_map/TileMapService.h"

#include "engine/physics/Shape.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/render/TileMap.h"

namespace ingame {

REGISTER_TYPE(TileMapManager, TileMapService);
ASKS_WHEN_ENABLED(TileMapManager, TileMapService);
ONE_IN_A_SCENE(TileMapManager);  // the tile map service keeps one

void TileMapManager::OnCreate() { _tileMapService->RegisterActiveTileMapController(*this); }

const VarnelRuleTile* TileMapManager::GetTileWithCollision(Vec2 objectPosition) const {
  // Snapping to the collider first lets a position just outside a solid tile still find that tile.
  return GetTile(GetClosestPointToCollider(objectPosition));
}

Vec2 TileMapManager::GetClosestPointToCollider(Vec2 position) const { return tileCollider2d->ClosestPoint(position); }

const VarnelRuleTile* TileMapManager::GetTile(Vec2 position) const {
  // Null both for an empty cell and for a tile of another class.
  return dynamic_cast<const VarnelRuleTile*>(tilemap->GetTile(tilemap->WorldToCell(position)));
}

Vec2 TileMapManager::ClearWay(Vec2 from, Vec2 to, float radius) const {
  // Touching counts as meeting, so the circle stops a hair short.
  constexpr float Hair = 0.01f;
  const float length = Distance(from, to);
  // Without a length there is no direction, and the division below would be by zero.
  if (length == 0.f) return to;
  const Vec2 direction = (to - from) / length;

  float clear = length;
  // Only cells in the box around the whole way, widened by the radius, can matter.
  const Vec2i first = tilemap->WorldToCell(glm::min(from, to) - radius);
  const Vec2i last = tilemap->WorldToCell(glm::max(from, to) + radius);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const auto* tile = dynamic_cast<const VarnelRuleTile*>(tilemap->GetTile({x, y}));
      if (!tile || !tile->IsBorderTile()) continue;
      // The cell grown by the radius; its square corners stop the circle a little early, never late.
      const Vec2 centre = tilemap->CellToWorld({x, y});
      // Growing the cell lets a plain ray stand in for the circle. With radius 0.3 the half size
      // is 0.81, so a circle going right from (0, 0) towards a border tile centred at (3, 0) stops
      // at x = 2.19.
      const Shape cell = Shape::Box({centre - (0.5f + radius + Hair), centre + (0.5f + radius + Hair)});
      // The direction has length 1, so hits are distances; those beyond the end lose to the
      // starting value, the full length.
      if (const std::optional<float> meets = cell.Raycast(from, direction)) clear = std::min(clear, *meets);
    }
  }
  return from + direction * clear;
}

const VarnelRuleTile* TileMapService::GetTileWithCollision(Vec2 position) const {
  return _tileMapManager ? _tileMapManager->GetTileWithCollision(position) : nullptr;
}

Vec2 TileMapService::ClearWay(Vec2 from, Vec2 to, float radius) const {
  return _tileMapManager ? _tileMapManager->ClearWay(from, to, radius) : to;
}

}  // namespace ingame
