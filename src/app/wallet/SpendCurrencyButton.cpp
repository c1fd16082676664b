#include "app/wallet/SpendCurrencyButton.h"

#include "app/ui/ButtonController.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace app {

REGISTER_TYPE(SpendCurrencyButton);

void SpendCurrencyButton::OnCreate() {
  // Worded like the shop's buy buttons: the currency's icon, then the amount.
  if (const auto wording = Localization::Globals().Find<LocalizedVariable>("shop.buybtn.default")) {
    LocalizedString price = wording->Value();
    price.SetValue("amount", amount);
    price.SetValue("icon", WalletExtensions::Wallet().GetCurrencySymbol(walletId));
    textMeshField->SetText(std::move(price));
  }
  button->SetOnClick({this, &SpendCurrencyButton::TrySpend});
  ResetUseCountLimit();
}

void SpendCurrencyButton::ResetUseCountLimit() {
  _currentUseCount = 0;
  CheckActivation();
}

void SpendCurrencyButton::TrySpend() {
  if (!IsUsable()) return;

  if (WalletExtensions::SpendCurrencyRequest(walletId, amount)) {
    _onSuccess();
    OnSpendSuccess();
  } else {
    _onFail();
  }
}

void SpendCurrencyButton::CheckActivation() {
  if (button) button->SetInteractable(IsUsable());
  if (visualParent) visualParent->SetActive(IsUsable());
}

void SpendCurrencyButton::OnSpendSuccess() {
  ++_currentUseCount;
  CheckActivation();
}

}  // namespace app
