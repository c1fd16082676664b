/*
 * Rebuilds the board from nothing, its key registry included, in list order.
 */
#include "app/asset_board/AssetBoardService.h"

namespace app {

REGISTER_TYPE(AssetBoardService);

void AssetBoardService::RefreshAssetBoard() {
  _board = {};
  for (const AssetBoardData* data : assetBoards) AddAssetBoardData(*data);
}

}  // namespace app
