#pragma once

#include "app/level/Biome.h"
#include "app/services/ServiceField.h"

namespace engine {
class TileMap;
class TileMapCollider;
}  // namespace engine

namespace ingame {

class TileMapService;

/// Answers which tile of the level's map lies where.
class TileMapManager final : public Component {
 public:
  /// The solid tile nearest to the position.
  const VarnelRuleTile* GetTileWithCollision(Vec2 objectPosition) const;
  Vec2 GetClosestPointToCollider(Vec2 position) const;
  const VarnelRuleTile* GetTile(Vec2 position) const;
  /// How far a circle of that radius comes on the straight way from one point to the other before it touches a tile
  /// of the border: the point where it stops, or `to` when nothing is in the way.
  Vec2 ClearWay(Vec2 from, Vec2 to, float radius) const;

 private:
  void OnCreate() override;

  Ref<TileMap> tilemap;
  Ref<TileMapCollider> tileCollider2d;
  InGameServiceField<TileMapService> _tileMapService;

  FIELDS(Required(tilemap), Required(tileCollider2d))
};

/// Lets a shot tell the map's border from other ground.
class TileMapService final : public BaseService, public IInGameService {
 public:
  void RegisterActiveTileMapController(TileMapManager& manager) { _tileMapManager = &manager; }
  const VarnelRuleTile* GetTileWithCollision(Vec2 position) const;
  /// As TileMapManager::ClearWay; `to` while no map is in play.
  Vec2 ClearWay(Vec2 from, Vec2 to, float radius) const;

 private:
  Ref<TileMapManager> _tileMapManager;
};

}  // namespace ingame
