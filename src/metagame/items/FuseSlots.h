#pragma once

#include "metagame/items/ItemSlots.h"

namespace metagame {

/// An item that a tap adds to the fuse selection or takes out of it.
class FuseItemSlotController final : public ItemSlotController {
 public:
  bool Init(const std::string& itemGuid) override;

 private:
  bool TrySetRarityConfig(int rarityValue) override;
  std::string_view Prefix() const override;
  void OnButtonClicked(const std::string& guid) override;

  void Select(bool isSelected);
  void ShowUsable();

  /// Both are optional. The second shows while the item can neither join the selection nor leave it.
  Ref<GameObject> checkMark;
  Ref<GameObject> deactivatedVisual;

  /// Shows the frame of a rarity that much higher: a fusion moves one step, so +1 shows its result and -1 what the
  /// fused item was.
  int rarityValueManipulation = 0;

  bool _isSelected = false;

  FIELDS_WITH(ItemSlotController, checkMark, deactivatedVisual, Within(rarityValueManipulation, -1, 1))
};

/// A picture of an item, which takes no taps.
class FuseItemPreviewSlotController final : public ItemSlotController {
 public:
  bool Init(const std::string& itemGuid) override;

 private:
  void OnButtonClicked(const std::string&) override {}
};

/// Lists either the items of which there are three alike, or all the others.
class FuseableItemPanels final : public IdEntityPanel {
  void OnEnable() override;
  void OnDisable() override;
  void SetIds() override;

  bool showFusables = false;

  /// Optional: shown while the list is empty.
  Ref<GameObject> emptyHint;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(IdEntityPanel, showFusables, emptyHint)
};

}  // namespace metagame
