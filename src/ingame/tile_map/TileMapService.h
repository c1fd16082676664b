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

 private:
  Ref<TileMapManager> _tileMapManager;
};

}  // namespace ingame
