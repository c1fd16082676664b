#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "sdk/Prelude.h"
#include "sdk/id/HashedKey.h"

namespace metagame {
class CategoryController;
}  // namespace metagame

namespace app {

class AssetBoardData;
class IGainable;
class ShopCategoryAsset;

/// How the shop window shows one category.
class CategoryVisualConfig final : public Asset {
 public:
  HashedKey Key() const;
  /// The view that the shop window copies for the category.
  const metagame::CategoryController& CategoryTemplate() const { return *categoryTemplate; }
  const ShopCategoryAsset& ShopCategory() const { return *shopCategory; }
  /// Refuses what the template shows at the categoryTemplate that chose it.
  [[noreturn]] void RefuseTemplate(const std::string& message) const;

  /// Replaces the board's entries with those of the category's gainables. Only the debug fill touches a manual one.
  void FillAssetBoard(bool isDebug) const;
  void DebugFillAssetBoard() const;

  void OnLoaded() override;
  void Check() const override;
  /// Refuses a board that the shop fills for this category while another of the window shows it too, or whose
  /// pictures were written by hand.
  void CheckFilledBoard(const std::vector<const CategoryVisualConfig*>& window) const;

 private:
  /// Refuses a category whose cards take the pictures of offers drawn anew from a board that the shop does not fill.
  void CheckDrawnOffersHaveBoard() const;

  ShopCategoryAsset* shopCategory = nullptr;
  Ref<metagame::CategoryController> categoryTemplate;
  bool isManual = false;
  AssetBoardData* assetBoard = nullptr;

  FIELDS(Required(shopCategory), Required(categoryTemplate), isManual, assetBoard)
};

/// The categories of the shop window, from the top down.
class ShopWindowVisualConfig final : public Asset {
 public:
  const std::vector<const CategoryVisualConfig*>& CategoryVisualConfigs() const { return categoryVisualConfigs; }
  /// Fills the boards of these categories; with none given, of all.
  void FillAssetBoard(const std::vector<HashedKey>& initializedCategories) const;
  /// Refuses what the window leaves out at its categoryVisualConfigs.
  [[noreturn]] void RefuseCategories(const std::string& message) const;

  void Check() const override;

 private:
  std::vector<const CategoryVisualConfig*> categoryVisualConfigs;

  FIELDS(Distinct(categoryVisualConfigs, "shopCategory"))
};

namespace AssetBoardHelper {
/// Adds the pictures and names of a currency or an item. Other kinds have none but those on a manual board.
void AddAssetBoard(const IGainable& gainable, AssetBoardData& board);
}  // namespace AssetBoardHelper

}  // namespace app
