#include "app/wallet/Currencies.h"
#include "metagame/panels/CurrencyPanels.h"

namespace metagame {

/// The scrolls that the player holds for upgrading items.
class ItemUpgradeBaseCurrenciesPanel final : public BaseCurrenciesPanel<ItemUpgradeCurrency> {};

/// One kind of scroll and its balance.
class ItemUpgradeCurrencySlotController final : public WalletCurrencyEntityController<ItemUpgradeCurrency> {
  void VisualizeSlot(const ItemUpgradeCurrency& currency) override {
    backgroundController->Show(currency.Background());
    iconController->Show(currency.Icon());
    if (currencyTextFloater) currencyTextFloater->SetLocalizedString(currency.CurrencyName());
  }

  /// Optional: shows the currency's name.
  Ref<TextController> currencyTextFloater;

  FIELDS_WITH(WalletCurrencyEntityController, currencyTextFloater)
};

REGISTER_TYPE(ItemUpgradeBaseCurrenciesPanel, ItemUpgradeCurrencySlotController);
TEXT_SHOWN_WITH(ItemUpgradeCurrencySlotController, amountText, 1);

}  // namespace metagame
