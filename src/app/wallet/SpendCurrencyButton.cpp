/*
 * A button that pays a fixed amount from the wallet and reports the outcome through a callback.
 * Successful payments are counted, and each change of the count refreshes whether the button can
 * be pressed and its visuals are shown.
 */
#include "app/wallet/SpendCurrencyButton.h"

#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/text/Text.h"

namespace app {

REGISTER_TYPE(SpendCurrencyButton);
TEXT_REPLACED_BY(SpendCurrencyButton, textMeshField);

void SpendCurrencyButton::OnCreate() {
  textMeshField->SetText(fmt::format("x{} {}", amount, WalletExtensions::Wallet().GetCurrencySymbol(walletId)));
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
    // Runs before the payment is counted: a callback that calls `ResetUseCountLimit` leaves the
    // count at 1, not 0.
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
