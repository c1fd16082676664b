#pragma once

#include "app/items/FuseSelection.h"
#include "metagame/items/FuseSlots.h"

namespace app {
class RarityItemConfig;
class UnitConfigService;
}  // namespace app

namespace metagame {

/// Sets an item's highest level and main stat at one rarity beside those at the next.
class FuseStatComparePanel final : public Component {
 public:
  /// It is shown only while there is an item to compare.
  void ShowComparison(bool fuseBaseSet, const std::string& itemGuid);

 private:
  void SetMaxLevel(int rarity);
  void SetMainAttribute(const RarityItemConfig& item, int rarity, int level);

  Ref<TextController> maxLevelText;
  Ref<TextController> fusedMaxLevelText;
  Ref<TextController> itemStat;
  Ref<TextController> fusedItemStat;
  Ref<TextController> mainAttributeTitle;

  /// From the item's rarity to the lower of the two: 0 before a fusion, -1 once it has been fused.
  int rarityDelta = 0;

  AppServiceField<ItemService> _itemService;
  AppServiceField<UnitConfigService> _unitConfigService;

  FIELDS(Required(maxLevelText), Required(fusedMaxLevelText), Required(itemStat), Required(fusedItemStat),
         Required(mainAttributeTitle), Within(rarityDelta, -1, 0))
};

/// Shows the fuse selection, and what would become of the first item in it.
class ForgePanel final : public Component {
 public:
  void Init();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<FuseItemSlotController> fusedItem;
  std::vector<Ref<FuseItemSlotController>> fuseTargetItemSlotControllers;
  std::vector<Ref<FuseItemPreviewSlotController>> fuseTargetPreview;
  Ref<FuseStatComparePanel> fuseStatComparePanel;

  /// Shown while the selection is full.
  std::vector<Ref<GameObject>> enableOnFuse;

  /// Optional: shown while nothing is selected.
  Ref<GameObject> emptyHint;

  AppServiceField<ItemService> _itemService;

  FIELDS(Required(fusedItem),
         Distinct(Counted(Required(fuseTargetItemSlotControllers), app::FuseItemCount, "the items that a fuse takes")),
         Distinct(fuseTargetPreview), Required(fuseStatComparePanel), Distinct(enableOnFuse), emptyHint)
};

}  // namespace metagame
