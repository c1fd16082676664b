#include "app/items/ItemService.h"
#include "app/notifications/Events.h"
#include "app/upgrades/Events.h"
#include "app/windows/WindowExtensions.h"
#include "engine/scene/Scenes.h"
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

// A panel in a row named after a rarity, whose gem and place in the column are that rarity's, must be at that
// rarity's place in the list, or the row shows another rarity's bonus under its own look.
void CheckRarityPanelsAreInTheirRowsPlaces() {
  std::map<std::string, int, std::less<>> rarityNamed;
  for (const RarityStyleConfig* rarity : Assets::LoadAll<RarityStyleConfig>("config")) {
    rarityNamed.emplace(rarity->RarityName(), rarity->RarityValue());
  }
  for (const ItemDetailsScreen* screen : Scenes::FindWrittenComponents<ItemDetailsScreen>()) {
    const FieldList fields = FieldList::Of(*screen);
    const auto found = fields.Find("rarityDescriptionPanels");
    const auto* panels = found ? found->As<std::vector<Ref<RarityDescriptionPanel>>>() : nullptr;
    if (!panels) throw std::logic_error("ItemDetailsScreen::rarityDescriptionPanels is no list of panels");
    for (std::size_t place = 0; place < panels->size(); ++place) {
      const RarityDescriptionPanel* panel = (*panels)[place].Get();
      for (const Transform* row = panel ? &panel->GetTransform() : nullptr; row && row != &screen->GetTransform();
           row = row->Parent()) {
        const auto rarity = rarityNamed.find(row->GetGameObject().Name());
        if (rarity == rarityNamed.end()) continue;
        if (rarity->second == static_cast<int>(place)) break;
        Assets::RefuseValue(&(*panels)[place], fmt::format("rarityDescriptionPanels.{}", place),
                            fmt::format("the panel at place {} shows the rarity {}, but it lies in the row \"{}\", of "
                                        "the rarity {}: each panel shows the rarity of its place, from the lowest",
                                        place, place, rarity->first, rarity->second));
      }
    }
  }
}

REGISTER_CONTENT_CHECK(CheckRarityPanelsAreInTheirRowsPlaces);

// An item's title shows in the window's title, on one line where that does not wrap: a text that does not fit there
// even shrunk as far as it may, as the item's description named for its title, is refused at the item's title.
void CheckItemTitlesFitTheWindowsTitle() {
  std::vector<const ItemTypeConfig*> items;
  for (const Asset* asset : Assets::Loaded()) {
    if (const auto* item = dynamic_cast<const ItemTypeConfig*>(asset); item && &item->Original() == item) {
      items.push_back(item);
    }
  }
  for (const ItemDetailsScreen* screen : Scenes::FindWrittenComponents<ItemDetailsScreen>()) {
    const auto found = FieldList::Of(*screen).Find("itemTitleText");
    const auto* controller = found ? found->As<Ref<TextController>>() : nullptr;
    const Text* shown = controller ? TextController::ShownText(controller->Get()) : nullptr;
    const auto wrap = shown ? FieldList::Of(*shown).Find("wrap") : std::nullopt;
    if (!shown || !wrap || !wrap->As<bool>() || *wrap->As<bool>()) continue;
    // The window's own title is put back once the items' are measured in its place.
    auto& label = const_cast<Text&>(*shown);
    const LocalizedString authored = label.Localized();
    const std::string plain = label.Value();
    const ItemTypeConfig* unfit = nullptr;
    for (const ItemTypeConfig* item : items) {
      label.SetText(item->Title());
      if (!label.Fits()) {
        unfit = item;
        break;
      }
    }
    if (authored.IsEmpty()) {
      label.SetText(plain);
    } else {
      label.SetText(authored);
    }
    if (!unfit) continue;
    Assets::RefuseValue(&unfit->Title(), "title",
                        fmt::format("{}/{} does not fit on one line in the title of {}, {:g}x{:g}, even shrunk as far "
                                    "as it may: a title is a name, and a sentence is a description",
                                    unfit->Title().Table(), unfit->Title().Key(), screen->GetGameObject().Name(),
                                    label.GetRect().Size().x, label.GetRect().Size().y));
  }
}

REGISTER_CONTENT_CHECK(CheckItemTitlesFitTheWindowsTitle);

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
