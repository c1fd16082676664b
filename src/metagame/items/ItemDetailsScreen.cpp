#include "app/items/ItemService.h"
#include "app/notifications/Events.h"
#include "app/upgrades/Events.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/items/ItemDetailsWidgets.h"
#include "metagame/items/ItemSlots.h"
#include "metagame/upgrades/BuyUpgradeButtons.h"
#include "metagame/upgrades/StatPanels.h"
#include "metagame/widgets/CurrencyFillbar.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// All about one owned item, with the buttons that equip, upgrade and recycle it.
class ItemDetailsScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ItemDetailsScreen; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpen(const IWindowData& windowData) override;
  void OnOpened() override { EventBus<ItemSeenEvent>::Raise({_guid}); }
  void OnMovedToFront() override { InitGuidDependent(); }

  void InitDetails();
  void InitGuidDependent();
  void OfferRecycling();
  void OpenRecycleScreen();

  Ref<EquipButtonController> equipButton;
  Ref<BuyItemUpgradeButtonController> upgradeButton;
  Ref<ButtonController> recycleButton;
  Ref<ItemSlotController> itemSlotController;
  Ref<RarityTextController> itemRarityText;
  Ref<TextController> itemTitleText;
  Ref<TextController> itemDescriptionText;
  Ref<ItemCurrencyFillbar> itemCurrencyFillbar;
  Ref<ItemStatPanelUpgrade> itemStatUpgradePanelUpgrade;

  /// One for each rarity, from the lowest.
  std::vector<Ref<RarityDescriptionPanel>> rarityDescriptionPanels;

  std::string _guid;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(BaseWindow, Required(equipButton), Required(upgradeButton), Required(recycleButton),
              Required(itemSlotController), Required(itemRarityText), Required(itemTitleText),
              Required(itemDescriptionText), Required(itemCurrencyFillbar), Required(itemStatUpgradePanelUpgrade),
              Distinct(rarityDescriptionPanels))
};

REGISTER_TYPE(ItemDetailsScreen);
// Each panel shows the rarity of its place in the list.
LISTS_EACH(RarityDescriptionPanel, ItemDetailsScreen, rarityDescriptionPanels, "rarity panel");

void ItemDetailsScreen::OnEnable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &ItemDetailsScreen::OfferRecycling});
}

void ItemDetailsScreen::OnDisable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &ItemDetailsScreen::OfferRecycling});
}

void ItemDetailsScreen::OnOpen(const IWindowData& windowData) {
  if (const auto* request = windowData.As<ItemGuidWindowData>()) _guid = request->Guid;
  InitDetails();
}

void ItemDetailsScreen::InitDetails() {
  InitGuidDependent();
  const auto item = _itemService->TryLoadItemData(_guid);
  const ItemTypeConfig* itemType = _itemService->TryGetItemTypeConfigByGuid(_guid);
  if (!item || !itemType) return;

  itemTitleText->Show(itemType->Title());
  itemDescriptionText->Show(itemType->Description());
  itemRarityText->SetTextAndStyle(item->rarityValue);
  equipButton->Init(_guid);
  recycleButton->SetOnClick({this, &ItemDetailsScreen::OpenRecycleScreen});
  OfferRecycling();
}

void ItemDetailsScreen::InitGuidDependent() {
  itemSlotController->Init(_guid);
  upgradeButton->Init(_guid);
  itemCurrencyFillbar->Init(_guid);
  itemStatUpgradePanelUpgrade->Init(0, _guid);

  int rarity = 0;
  for (const auto& panel : rarityDescriptionPanels) panel->Init(_guid, rarity++);
}

/// An item at its first level has nothing to give back.
void ItemDetailsScreen::OfferRecycling() {
  const auto item = _itemService->TryLoadItemData(_guid);
  recycleButton->SetActive(item && item->level > 1);
}

void ItemDetailsScreen::OpenRecycleScreen() {
  WindowExtensions::Open(ItemGuidWindowData(WindowID::ItemRecycleScreen, RequestType::Push, _guid));
}

}  // namespace metagame
