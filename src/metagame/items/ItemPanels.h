#pragma once

#include "app/services/ServiceField.h"
#include "metagame/panels/IdEntityPanel.h"

namespace app {
class ItemService;
}

namespace metagame {

/// One slot for each item class.
class EquippedItemsPanel final : public IdEntityPanel {
 public:
  /// Plays the equip animation of the slot of that item's class.
  void Animate(const std::string& itemGuid);

 private:
  void SetIds() override;

  AppServiceField<ItemService> _itemService;
};

/// Every owned item that is not equipped, the best first.
class InventoryItemsPanel final : public IdEntityPanel {
  void OnEnable() override;
  void OnDisable() override;
  void SetIds() override;

  AppServiceField<ItemService> _itemService;
};

/// Shows the items that its owner names.
class ItemPanel final : public IdEntityPanel {
 public:
  /// The next Init shows them.
  void SetIds(std::vector<std::string> itemGuids) { ids = std::move(itemGuids); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetIds() override {}
};

}  // namespace metagame
