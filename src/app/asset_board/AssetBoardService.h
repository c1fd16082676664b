#pragma once

#include "app/asset_board/AssetBoard.h"
#include "app/services/ServiceField.h"

namespace app {

/// Builds one board from all board data; of two entries with one key the later wins.
class AssetBoardService final : public BaseService, public IAppService {
 public:
  const AssetBoard& Board() const { return _board; }
  const std::vector<AssetBoardData*>& AssetBoardDatas() const { return assetBoards; }

  void RefreshAssetBoard();

  /// Its entries last until the next refresh.
  void AddAssetBoardData(const AssetBoardData& data) { data.SetValuesOnAssetBoard(_board); }

 private:
  void Initialize() override { RefreshAssetBoard(); }

  std::vector<AssetBoardData*> assetBoards;
  AssetBoard _board;

  FIELDS_WITH(BaseService, Required(assetBoards))
};

}  // namespace app
