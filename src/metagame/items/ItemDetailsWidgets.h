#pragma once

#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"

namespace app {
class ItemService;
struct EquipedItemsChangedEvent;
}  // namespace app

namespace metagame {

/// Equips or unequips one item. Any change of the equipment closes the current window.
class EquipButtonController final : public ButtonController {
 public:
  void Init(const std::string& guid);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ToggleEquipButton(bool isEquipped);
  void EquipItem();
  void UnequipItem();
  void OnEquipedItemsChanged(const EquipedItemsChangedEvent& event);

  Ref<TextController> textController;
  LocalizedString equipText;
  LocalizedString unequipText;

  std::string _guid;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(ButtonController, Required(textController), equipText, unequipText)
};

/// Says what an item's type does at one rarity, in that rarity's style, or in its locked style until the item has it.
class RarityDescriptionPanel final : public TextController {
 public:
  void Init(const std::string& guid, int displayRarity);

 private:
  /// Optional: shown while the item is below the rarity.
  Ref<GameObject> lock;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(TextController, lock)
};

/// Names a rarity in its own style.
class RarityTextController final : public TextController {
 public:
  void SetTextAndStyle(int rarityValue);

 private:
  AppServiceField<ItemService> _itemService;
};

}  // namespace metagame
