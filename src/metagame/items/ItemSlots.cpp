/*
 * Fills slots that show an item by its type, its GUID or its class. Drawing has a fixed order:
 * TrySetRarityConfig stores the style, and VisualizeSlot then takes the background from it, so
 * each path stops when no style is found. Slots for owned items also keep the GUID, which feeds
 * the badges and the button's id and picks out the upgrade events meant for them.
 */
#include "metagame/items/ItemSlots.h"

#include "app/ids/IdContainer.h"
#include "app/items/ItemService.h"
#include "app/upgrades/Events.h"
#include "app/windows/WindowExtensions.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "sdk/events/EventBus.h"

namespace metagame {
namespace {

void OpenDetails(const std::string& guid) {
  WindowExtensions::Open(ItemGuidWindowData(WindowID::ItemDetailsScreen, RequestType::Push, guid));
}

}  // namespace

REGISTER_TYPE(InventoryItemsSlotController, EquippedItemsSlotController);
TEXT_SHOWN_WITH(ItemSlotController, levelText, 1);

void BaseItemSlotController::VisualizeSlot(const ItemTypeConfig& config) {
  iconController->Show(config.Icon());
  backgroundController->Show(_rarityStyleConfig->SlotIcon());
}

bool BaseItemSlotController::TrySetRarityConfig(int rarityValue) {
  const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(rarityValue);
  // An unknown rarity leaves the former style in place, so the pointer never goes back to null
  // once it is set.
  if (style) _rarityStyleConfig = style;
  return style != nullptr;
}

bool ItemTypeSlotController::Init(const std::string& itemTypeId) {
  _itemTypeId = itemTypeId;
  // The subclass supplies the rarity, so it must know it before Init is called.
  if (!TrySetRarityConfig(GetRarityValue())) return false;

  const ItemTypeConfig* itemType = _itemService->TryGetItemConfigById(itemTypeId);
  if (itemType) VisualizeSlot(*itemType);
  return itemType != nullptr;
}

void ItemSlotController::OnEnable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &ItemSlotController::OnUpgradeSuccess});
}

void ItemSlotController::OnDisable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &ItemSlotController::OnUpgradeSuccess});
}

std::string_view ItemSlotController::Prefix() const { return IdContainer::Buttons::ItemTile; }

bool ItemSlotController::TryShowAsItem(const std::string& guid) {
  // Comes before the lookups: ButtonId below is built from the stored GUID, and the badges follow
  // the new item even when this returns false.
  SetGuid(guid);
  const auto item = _itemService->TryLoadItemData(guid);
  if (!item || !TrySetRarityConfig(item->rarityValue)) return false;
  const ItemTypeConfig* itemType = _itemService->TryGetItemTypeConfigByGuid(guid);
  if (!itemType) return false;

  VisualizeSlot(*itemType);
  // Shown again explicitly, because an equipment slot hides its level text while its class has no
  // item.
  if (levelText) {
    levelText->Show(item->level);
    levelText->SetActive(true);
  }
  // The handler holds its own copy of the GUID, so it does not depend on the caller's string
  // outliving this call.
  if (buttonController) buttonController->SetOnClick({this, [this, guid] { OnButtonClicked(guid); }}, ButtonId());
  return true;
}

void ItemSlotController::SetGuid(std::string guid) {
  _guid = std::move(guid);
  for (const auto& badge : notificationVisualizers) badge->SetId(_guid);
}

void ItemSlotController::OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event) {
  // Every enabled slot hears every upgrade, and the id picks out the one to redraw. Only the
  // number changes, with no new lookup of the item.
  if (levelText && event.id == _guid) levelText->Show(event.newLevel);
}

void InventoryItemsSlotController::OnButtonClicked(const std::string& guid) { OpenDetails(guid); }

bool EquippedItemsSlotController::Init(const std::string& itemClassId) {
  if (const auto guid = _itemService->TryLoadEquippedItemGuid(itemClassId)) {
    // The slot may have stood empty before, with its button off and its icon tinted, so both are
    // undone before the item is drawn.
    SetButtonUsable(true);
    ShowIconIn(Color::White);
    return TryShowAsItem(*guid);
  }

  if (const ItemClassConfig* itemClass = _itemService->TryGetItemClassConfig(itemClassId)) {
    SetGuid("");
    SetButtonUsable(false);
    // An empty slot draws the class's own icon and background, so it needs no rarity style and
    // does not go through VisualizeSlot.
    ShowIconIn(emptyIconColor);
    iconController->Show(itemClass->Icon());
    backgroundController->Show(itemClass->Background());
    if (levelText) levelText->SetActive(false);
  }
  // A class with nothing equipped is a normal state, not a failure.
  return true;
}

void EquippedItemsSlotController::PlayEquipAnimations() {
  for (const auto& animation : equipAnimations) animation->Rebuild().Play();
}

void EquippedItemsSlotController::OnButtonClicked(const std::string& guid) {
  if (!guid.empty()) OpenDetails(guid);
}

void EquippedItemsSlotController::SetButtonUsable(bool isUsable) {
  if (!buttonController) return;
  buttonController->SetEnabled(isUsable);
  buttonController->SetShouldBeInteractable(isUsable);
}

void EquippedItemsSlotController::ShowIconIn(Color color) { iconController->GetImage().SetColor(color); }

}  // namespace metagame
