/*
 * Shows one item with its recycling price and the currencies invested in it, and grants those
 * currencies once recycling succeeds. The window data supplies the GUID, from which the rest is
 * looked up on opening. The refund is loaded then and kept in a member, because the success
 * callback pays out that same list. The price shown and the action of the button come from
 * separate queries to the item service.
 */
#include "app/gain_tiles/GainTileExtensions.h"
#include "app/gain_tiles/GainableVisualService.h"
#include "app/gainables/Gainables.h"
#include "app/items/ItemService.h"
#include "app/windows/WindowExtensions.h"
#include "engine/text/Text.h"
#include "metagame/buy_buttons/BuyButtons.h"
#include "metagame/items/ItemSlots.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {
namespace {

constexpr float TileScale = 0.7f;

}  // namespace

/// A row of tiles for what the player stands to gain.
class GainAblePanel final : public Component {
 public:
  /// In place of those shown before.
  void InstantiateCreateGainAbleVisualizer(const Gainables& gainables) {
    // The old tiles go first, or each call would add its row to the one before.
    DestroyChildren(gainAblePanelParent->GetTransform());
    for (const auto& gainable : gainables) {
      GainableVisualExtensions::InstantiateGainAble(GainTileExtensions::ToGainTileData(*gainable), *gainAblePanelParent,
                                                    TileScale);
    }
  }

 private:
  Ref<GameObject> gainAblePanelParent;

  FIELDS(Required(gainAblePanelParent))
};

/// Offers to take an item back to its first level for a price, and to return all that its levels cost.
class ItemRecycleScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ItemRecycleScreen; }

 private:
  void OnOpen(const IWindowData& windowData) override;
  void ShowPrice();
  void ShowPotentialGainables();
  void OnRecycleButtonClicked();
  void OnRecycleSuccess();

  Ref<InventoryItemsSlotController> itemSlotController;
  Ref<ButtonController> recycleButtonController;
  Ref<Text> recycleTextController;
  Ref<GainAblePanel> gainablePanel;

  std::string _guid;
  Gainables _investedCurrencies;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(BaseWindow, Required(itemSlotController), Required(recycleButtonController),
              Required(recycleTextController), Required(gainablePanel))
};

REGISTER_TYPE(GainAblePanel, ItemRecycleScreen);

void ItemRecycleScreen::OnOpen(const IWindowData& windowData) {
  const auto* request = windowData.As<ItemGuidWindowData>();
  // Window data of another type leaves the screen with the item, price and tiles it had.
  if (!request) return;

  _guid = request->Guid;
  itemSlotController->Init(_guid);
  ShowPrice();
  ShowPotentialGainables();
}

void ItemRecycleScreen::ShowPrice() {
  // A player who can't pay gets the same button as a way to the shop. The choice is made when the
  // window opens and is not repeated while it stays open.
  if (_itemService->CanAffordRecycle(_guid)) {
    recycleButtonController->SetOnClick({this, &ItemRecycleScreen::OnRecycleButtonClicked});
  } else {
    recycleButtonController->SetOnClick(&BuyButtonController::GotoShop);
  }
  const CurrencyAmountData* price = _itemService->TryGetRecyclePrice(_guid);
  // Without a price the text is a zero with no currency symbol. An amount of 50 gives "50", a
  // space and the symbol.
  recycleTextController->SetText(price ? fmt::format("{} {}", price->Amount(), price->Currency()->GetCurrencySymbol())
                                       : "0 ");
}

void ItemRecycleScreen::ShowPotentialGainables() {
  _investedCurrencies = _itemService->TryLoadInvestedCurrencyAmounts(_guid);
  // Works on a copy, so the item tile added below is only displayed and never reaches the list
  // that OnRecycleSuccess grants.
  Gainables shown = _investedCurrencies;
  if (const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(_guid)) {
    // Integer division places the item among the currencies: with four it goes to index 2, two on
    // either side; with three to index 1, after the first. With none it is the only tile.
    const auto middle = shown.begin() + std::ssize(shown) / 2;
    shown.insert(middle, MakeShared<Item>(item->ItemTypeId(), 1, item->RarityValue(), HashedKey("refund")));
  }
  gainablePanel->InstantiateCreateGainAbleVisualizer(shown);
}

void ItemRecycleScreen::OnRecycleButtonClicked() {
  // Nothing is granted here. The refund waits for the success callback, so a failed attempt pays
  // nothing back.
  _itemService->TryRecycleItem(_guid, {this, &ItemRecycleScreen::OnRecycleSuccess});
}

void ItemRecycleScreen::OnRecycleSuccess() {
  WindowExtensions::Close();
  // Reads the list after the window was told to close, so closing must not clear it.
  for (const auto& refund : _investedCurrencies) refund->Gain();
}

}  // namespace metagame
