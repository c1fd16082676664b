#pragma once

#include "app/ids/Names.h"
#include "app/wallet/Currencies.h"
#include "sdk/Prelude.h"

namespace engine {
class Text;
}

namespace app {

class ButtonController;

/// A button that pays a fixed price a limited number of times, and hides once it is used up.
class SpendCurrencyButton final : public Component {
 public:
  void SetOnSuccess(Callback<> onSuccess) { _onSuccess = std::move(onSuccess); }
  void SetOnFail(Callback<> onFail) { _onFail = std::move(onFail); }
  void ResetUseCountLimit();
  void TrySpend();
  void CheckActivation();

 private:
  void OnCreate() override;
  void OnSpendSuccess();
  bool IsUsable() const { return _currentUseCount < useCountLimit; }

  Ref<ButtonController> button;
  Ref<Text> textMeshField;
  Ref<GameObject> visualParent;
  CurrencyName walletId;
  int amount = 0;  ///< The price of one use; a payment is never negative.
  int useCountLimit = 1;
  Callback<> _onSuccess;
  Callback<> _onFail;
  int _currentUseCount = 0;

  FIELDS(button, Required(textMeshField), visualParent, walletId, Within(amount, 0, MaxAmount), useCountLimit)
};

}  // namespace app
