/*
 * Prices a button, works out from the wallet whether it buys, leads to the shop or does nothing,
 * and carries out a currency purchase. Setting the costs redraws the whole button, while a wallet
 * change refreshes its state alone. The base class knows nothing of the purchase:
 * BuyCurrencyButton hands it Buy as the action for when the player can pay. Buy then spends,
 * grants the rewards, swaps the windows and reports success, in that order.
 */
#include "metagame/buy_buttons/BuyButtons.h"

#include "app/gain_tiles/GainTileExtensions.h"
#include "app/ids/ValueContainers.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/ui/Controls.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(BuyButtonController, BuyCurrencyButton);
TEXT_SHOWN_WITH(BuyButtonController, label, 1);

void BuyButtonController::Init(Callback<> onCanAfford, std::string primaryCurrencyID, CurrencyAmounts currencyAmounts) {
  // The action and the primary currency are stored first, because setting the costs uses both at
  // once for the click, the label's style and the price.
  _onCanAfford = std::move(onCanAfford);
  _primaryCurrencyID = std::move(primaryCurrencyID);
  SetCurrencyCostAmounts(std::move(currencyAmounts));
}

void BuyButtonController::SetCurrencyCostAmounts(CurrencyAmounts value) {
  _currencyCostAmounts = std::move(value);
  InitBuyButton();
  SetLabelStyle();
  ShowPrice();
}

BuyButtonState BuyButtonController::GetBuyButtonState() const {
  // Without this, an empty list would pass through the loop and come out as Active.
  if (_currencyCostAmounts.empty()) return BuyButtonState::Inactive;

  BuyButtonState state = BuyButtonState::Active;
  for (const CurrencyAmountData& cost : _currencyCostAmounts) {
    if (WalletExtensions::Wallet().CanAfford(cost.WalletId(), cost.Amount())) continue;
    // One shortage that the shop can't cover decides the result, whatever the other costs are. If
    // coins are short but sold, the state becomes GotoShop; if a later cost is short and not sold,
    // it is Inactive after all.
    if (!cost.Currency() || !cost.Currency()->CanBePurchased()) return BuyButtonState::Inactive;
    state = BuyButtonState::GotoShop;
  }
  return state;
}

void BuyButtonController::SetDisplayPrice(int price) {
  label->SetLocalizedString(numberLocalizedString);
  label->Show(price);
}

void BuyButtonController::OnEnable() {
  ButtonController::OnEnable();
  EventBus<CurrencyChangedEvent>::Register({this, &BuyButtonController::OnCurrencyChanged});
}

void BuyButtonController::OnDisable() {
  EventBus<CurrencyChangedEvent>::Deregister({this, &BuyButtonController::OnCurrencyChanged});
  ButtonController::OnDisable();
}

void BuyButtonController::GotoShop() {
  MainMenuExtensions::SelectMainMenuAndOpenWindow(
      MainMenuButton::Shop, ShopWindowData(WindowID::ShopWindow, RequestType::Change, /*scrollToBottom=*/true));
}

void BuyButtonController::OnCurrencyChanged(const CurrencyChangedEvent& event) {
  // Currencies outside the costs can't alter the state. Price and style depend on the costs alone,
  // so they need no redraw here.
  if (std::ranges::count(_currencyCostAmounts, event.walletID, &CurrencyAmountData::WalletId) > 0) InitBuyButton();
}

void BuyButtonController::InitBuyButton() {
  const BuyButtonState state = GetBuyButtonState();
  // Inactive sets no click action below and leaves the earlier one in place, so it relies on the
  // button not being interactable.
  SetShouldBeInteractable(state != BuyButtonState::Inactive);
  if (state == BuyButtonState::Active) SetOnClick(_onCanAfford);
  if (state == BuyButtonState::GotoShop) SetOnClick(&BuyButtonController::GotoShop);
  ShowAnimations(state == BuyButtonState::Active);
  ShowBackGround(state);
}

void BuyButtonController::ShowAnimations(bool areShown) {
  for (TweenAnimation* animation : activeButtonAnimations) {
    // Has to be read before SetActive changes it. An animation that is on already is not restarted
    // each time the wallet changes.
    const bool isStarting = areShown && !animation->GetGameObject().IsActiveSelf();
    animation->SetActive(areShown);
    if (isStarting) animation->Rebuild().Play();
  }
}

void BuyButtonController::ShowBackGround(BuyButtonState state) {
  if (!buttonBackgroundImage) return;
  for (const BuyButtonBackGround& entry : buyButtonBackGrounds) {
    // A state without an entry keeps the image shown before. If several entries match, the last
    // one stays.
    if (entry.buyButtonState != state) continue;
    if (!entry.buyButtonBackground) return Logger::LogWarning(this, "Buy button background is null");
    buttonBackgroundImage->Show(entry.buyButtonBackground);
  }
}

void BuyButtonController::SetLabelStyle() {
  QuenloTextStyles style = QuenloTextStyles::Normal;
  if (!_currencyCostAmounts.empty()) {
    if (_primaryCurrencyID == CurrencyTypes::Coins) style = QuenloTextStyles::CoinIcon;
    if (_primaryCurrencyID == CurrencyTypes::Diamonds) style = QuenloTextStyles::DiamondIconWhiteText;
  }
  label->SetStyle(style);
}

void BuyButtonController::ShowPrice() {
  // Only the primary currency's amount is shown, though the other costs still count towards the
  // state.
  if (_currencyCostAmounts.empty()) label->Show(currentCostNullLocalisedString);
  for (const CurrencyAmountData& cost : _currencyCostAmounts) {
    if (cost.WalletId() == _primaryCurrencyID) SetDisplayPrice(cost.Amount());
  }
}

void BuyCurrencyButton::Initialize(CurrencyAmounts costAmounts, CurrencyAmounts rewards,
                                   std::string primaryCostWalletId, Callback<> onSuccess) {
  _rewards = std::move(rewards);
  _onSuccess = std::move(onSuccess);
  Init({this, &BuyCurrencyButton::Buy}, std::move(primaryCostWalletId), std::move(costAmounts));
}

void BuyCurrencyButton::Buy() {
  const Payment payment = SpendEventHelper::ToSpendCurrencyEventValues(CurrencyCostAmounts());
  // A refused payment ends the purchase here, before rewards, windows or the callback.
  if (!WalletExtensions::SpendCurrencyRequest(payment)) {
    for (const auto& [walletId, amount] : payment) {
      Logger::LogError(this, fmt::format("Spend currency failed {} with amount: {}", walletId, amount));
    }
    return;
  }

  for (const CurrencyAmountData& reward : _rewards)
    WalletExtensions::GainCurrencyRequest(reward.WalletId(), reward.Amount());
  // Closing comes first so that it meets the window the purchase was made in, and not the one
  // opened next.
  WindowExtensions::Close();
  WindowExtensions::Open(
      GainedWindowData(WindowID::GainedWindow, RequestType::Push, GainTileExtensions::ToGainTileData(_rewards)));
  // A payment in two currencies calls this twice, so the callback must bear being repeated.
  for (std::size_t paid = 0; paid < payment.size(); ++paid) _onSuccess();
}

}  // namespace metagame
