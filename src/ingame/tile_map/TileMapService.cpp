#include "ingame/tile_map/TileMapService.h"

#include "engine/physics/TileMapCollider.h"
#include "engine/render/TileMap.h"

namespace ingame {

REGISTER_TYPE(TileMapManager, TileMapService);

void TileMapManager::OnCreate() { _tileMapService->RegisterActiveTileMapController(*this); }

const VarnelRuleTile* TileMapManager::GetTileWithCollision(Vec2 objectPosition) const {
  return GetTile(GetClosestPointToCollider(objectPosition));
}

Vec2 TileMapManager::GetClosestPointToCollider(Vec2 position) const { return tileCollider2d->ClosestPoint(position); }

const VarnelRuleTile* TileMapManager::GetTile(Vec2 position) const {
  return dynamic_cast<const VarnelRuleTile*>(tilemap->GetTile(tilemap->WorldToCell(position)));
}

const VarnelRuleTile* TileMapService::GetTileWithCollision(Vec2 position) const {
  return _tileMapManager ? _tileMapManager->GetTileWithCollision(position) : nullptr;
}

}  // namespace ingame
