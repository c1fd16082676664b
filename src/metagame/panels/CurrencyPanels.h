#pragma once

#include "app/services/ServiceField.h"
#include "app/ui/TextController.h"
#include "app/wallet/Events.h"
#include "app/wallet/WalletService.h"
#include "metagame/panels/IdEntityPanel.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// The slot of one currency of class T, by its wallet id. It has something to show only while its amount is positive.
template <class T>
class BaseCurrencyEntityController : public IdEntityController {
 public:
  bool Init(const std::string& walletId) override {
    _walletId = walletId;
    SetAmount(TryGetCurrencyAmount().value_or(0));
    if (const T* currency = _walletService->template TryGetCurrencyByWalletId<T>(walletId)) VisualizeSlot(*currency);
    return _amount > 0;
  }

  void SetAmount(int amount) {
    _amount = amount;
    amountText->Show(amount);
  }

  int Amount() const { return _amount; }
  const std::string& WalletId() const { return _walletId; }

 protected:
  virtual void VisualizeSlot(const T& currency) = 0;
  virtual std::optional<int> TryGetCurrencyAmount() = 0;

  Ref<TextController> amountText;
  AppServiceField<WalletService> _walletService;

 private:
  std::string _walletId;
  int _amount = 0;

  FIELDS_WITH(IdEntityController, Required(amountText))
};

/// Shows the wallet's balance, and follows it while enabled.
template <class T>
class WalletCurrencyEntityController : public BaseCurrencyEntityController<T> {
  using Self = WalletCurrencyEntityController;

  void OnEnable() override { EventBus<CurrencyChangedEvent>::Register({this, &Self::OnCurrencyChanged}); }
  void OnDisable() override { EventBus<CurrencyChangedEvent>::Deregister({this, &Self::OnCurrencyChanged}); }

  std::optional<int> TryGetCurrencyAmount() override {
    return this->_walletService->TryGetCurrencyAmount(this->WalletId());
  }

  void OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.walletID == this->WalletId()) this->SetAmount(event.newTotalAmount);
  }
};

/// A slot for every currency of class T.
template <class T>
class BaseCurrenciesPanel : public IdEntityPanel {
  void SetIds() override { ids = _walletService->template TryGetCurrencyIdsByType<T>(); }

  AppServiceField<WalletService> _walletService;
};

}  // namespace metagame
