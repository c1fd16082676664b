#pragma once

#include "app/notifications/NotificationVisualizer.h"
#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "engine/tween/TweenAnimation.h"
#include "metagame/panels/IdEntityPanel.h"

namespace app {
class ItemService;
class ItemTypeConfig;
class RarityStyleConfig;
struct MetaGameUpgradeSuccessEvent;
}  // namespace app

namespace metagame {

/// Shows an item type's icon on a rarity's frame.
class BaseItemSlotController : public IdEntityController {
 protected:
  virtual void VisualizeSlot(const ItemTypeConfig& config);
  virtual bool TrySetRarityConfig(int rarityValue);

  AppServiceField<ItemService> _itemService;

 private:
  const RarityStyleConfig* _rarityStyleConfig = nullptr;
};

/// An item type that need not be owned, by its id, at a rarity that the subclass knows.
class ItemTypeSlotController : public BaseItemSlotController {
 public:
  bool Init(const std::string& itemTypeId) override;
  const std::string& ItemTypeId() const { return _itemTypeId; }

 protected:
  virtual int GetRarityValue() = 0;

 private:
  std::string _itemTypeId;
};

/// An owned item with its level and badges. Tutorials find its button by the prefix and the item's GUID.
class ItemSlotController : public BaseItemSlotController {
 public:
  /// False when the item, its rarity or its type is unknown.
  bool TryShowAsItem(const std::string& guid);
  const std::string& Guid() const { return _guid; }
  std::string ButtonId() const { return std::string(Prefix()) + _guid; }
  /// The button that it names so, if it has one: what a tutorial's hand on an item's tile points at.
  const ButtonController* TileButton() const { return buttonController; }
  /// What the ids of its button begin with.
  std::string_view ButtonPrefix() const { return Prefix(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual std::string_view Prefix() const;
  virtual void OnButtonClicked(const std::string& guid) = 0;

  /// The badges follow it.
  void SetGuid(std::string guid);

  /// Both are optional.
  Ref<ButtonController> buttonController;
  Ref<TextController> levelText;

 private:
  void OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event);

  std::vector<Ref<NotificationVisualizer>> notificationVisualizers;
  std::string _guid;

  FIELDS_WITH(IdEntityController, buttonController, levelText, Distinct(notificationVisualizers))
};

/// An item in any list, by its GUID. A tap opens its details.
class InventoryItemsSlotController final : public ItemSlotController {
 public:
  bool Init(const std::string& itemGuid) override { return TryShowAsItem(itemGuid); }

 private:
  void OnButtonClicked(const std::string& guid) override;
};

/// The place of one item class on the hero, by the class's id: the equipped item, or else the class's outline.
class EquippedItemsSlotController final : public ItemSlotController {
 public:
  bool Init(const std::string& itemClassId) override;
  void PlayEquipAnimations();

 private:
  void OnButtonClicked(const std::string& guid) override;
  void SetButtonUsable(bool isUsable);
  void ShowIconIn(Color color);

  std::vector<Ref<TweenAnimation>> equipAnimations;
  Color emptyIconColor = Color::White;

  FIELDS_WITH(ItemSlotController, Distinct(equipAnimations), emptyIconColor)
};

}  // namespace metagame
