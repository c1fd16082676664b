#pragma once

#include "app/ui/ButtonController.h"
#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "app/wallet/Currencies.h"
#include "app/wallet/Events.h"
#include "engine/tween/TweenAnimation.h"

namespace metagame {

/// The player can pay; cannot; or is short only of what the shop sells.
enum class BuyButtonState { Active, Inactive, GotoShop };

/// A buy button's background in one state.
struct BuyButtonBackGround {
  BuyButtonState buyButtonState = BuyButtonState::Active;
  const Sprite* buyButtonBackground = nullptr;

  FIELDS(buyButtonState, buyButtonBackground)
};

/// A button that shows a price in one currency and follows whether the player can pay all of its costs.
class BuyButtonController : public ButtonController {
 public:
  void Init(Callback<> onCanAfford, std::string primaryCurrencyID, CurrencyAmounts currencyAmounts);

  const CurrencyAmounts& CurrencyCostAmounts() const { return _currencyCostAmounts; }
  void SetCurrencyCostAmounts(CurrencyAmounts value);

  BuyButtonState GetBuyButtonState() const;
  void SetDisplayPrice(int price);

  /// Opens the shop where it sells currencies.
  static void GotoShop();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCurrencyChanged(const CurrencyChangedEvent& event);
  void InitBuyButton();
  void ShowAnimations(bool areShown);
  void ShowBackGround(BuyButtonState state);
  void SetLabelStyle();
  void ShowPrice();

  Ref<TextController> label;
  Ref<ImageController> buttonBackgroundImage;
  std::vector<BuyButtonBackGround> buyButtonBackGrounds;
  std::vector<Ref<TweenAnimation>> activeButtonAnimations;
  LocalizedString currentCostNullLocalisedString;
  PositionalText<1, 1> numberLocalizedString;

  std::string _primaryCurrencyID;
  Callback<> _onCanAfford;
  CurrencyAmounts _currencyCostAmounts;

  FIELDS_WITH(ButtonController, Required(label), buttonBackgroundImage, buyButtonBackGrounds,
              Distinct(activeButtonAnimations), currentCostNullLocalisedString, numberLocalizedString)
};

/// Trades some currencies for others, then closes the current window and shows what was gained.
class BuyCurrencyButton final : public BuyButtonController {
 public:
  /// `onSuccess` runs once for each cost, after all of them were paid.
  void Initialize(CurrencyAmounts costAmounts, CurrencyAmounts rewards, std::string primaryCostWalletId,
                  Callback<> onSuccess);

 private:
  void Buy();

  CurrencyAmounts _rewards;
  Callback<> _onSuccess;
};

}  // namespace metagame
