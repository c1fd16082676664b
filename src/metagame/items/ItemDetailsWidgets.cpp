/*
 * Drives the equip button and the two rarity texts of an item's details. The button never changes
 * the equipment itself: a click raises an event that carries its GUID, and the result comes back
 * as EquipedItemsChangedEvent, which it hears only while enabled. The two texts look up rarity
 * configs by number and keep what they showed before when a lookup fails.
 */
#include "metagame/items/ItemDetailsWidgets.h"

#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/windows/WindowExtensions.h"
#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "sdk/events/EventBus.h"

namespace metagame {

REGISTER_TYPE(EquipButtonController, RarityDescriptionPanel, RarityTextController);

void EquipButtonController::Init(const std::string& guid) {
  _guid = guid;
  ToggleEquipButton(_itemService->IsItemEquipped(guid));
}

void EquipButtonController::OnEnable() {
  EventBus<EquipedItemsChangedEvent>::Register({this, &EquipButtonController::OnEquipedItemsChanged});
  ButtonController::OnEnable();
}

void EquipButtonController::OnDisable() {
  EventBus<EquipedItemsChangedEvent>::Deregister({this, &EquipButtonController::OnEquipedItemsChanged});
  ButtonController::OnDisable();
}

void EquipButtonController::ToggleEquipButton(bool isEquipped) {
  // Click action and label are chosen from the same flag, so the text names what the next click
  // does.
  SetOnClick({this, isEquipped ? &EquipButtonController::UnequipItem : &EquipButtonController::EquipItem});
  textController->Show(isEquipped ? unequipText : equipText);
}

void EquipButtonController::EquipItem() { EventBus<EquipeItemRequestEvent>::Raise({_guid}); }

void EquipButtonController::UnequipItem() { EventBus<UnequipItemEvent>::Raise({_guid}); }

void EquipButtonController::OnEquipedItemsChanged(const EquipedItemsChangedEvent& event) {
  ToggleEquipButton(event.itemGuid == _guid);
  WindowExtensions::Close();
}

void RarityDescriptionPanel::Init(const std::string& guid, int displayRarity) {
  const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(guid);
  if (!item) return;
  // The item itself supplies only its type here; the description is that type's at the displayed
  // rarity, which may lie above or below the item's own.
  const auto* described = _itemService->TryGetRarityItemConfigByItemTypeId(item->ItemTypeId(), displayRarity);
  const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(displayRarity);
  if (!described || !style) return;

  // Equal rarity counts as unlocked: an item of value 2 is locked on a style of value 3, but not
  // on one of 2 or 1.
  const bool isLocked = item->RarityValue() < style->RarityValue();
  Show(described->Description(), isLocked ? style->RarityStyleLocked() : style->RarityStyle());
  if (lock) lock->SetActive(isLocked);
}

void RarityTextController::SetTextAndStyle(int rarityValue) {
  if (const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(rarityValue)) {
    Show(style->RarityTitle(), style->RarityStyle());
  }
}

}  // namespace metagame
