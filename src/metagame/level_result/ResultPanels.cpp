/*
 * Fills the panels of the result screen through Init and animates them with the sequences that
 * AnimateInSq builds on the shared PanelInSequence. Coins pass through two events: one adds an
 * amount to what is held back, the other lets it fly, so the first has to be raised before the
 * second. CoinResultController raises the first when it shows its total and the second once the
 * count-up ends, while the town house panel raises both together. Doubling hangs on
 * AdsHelper::CanDoubleCoins, which is shared and outlasts a single Init.
 */
#include "metagame/level_result/ResultPanels.h"

#include "app/ids/ValueContainers.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/tween/Tweens.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ads/Events.h"

namespace metagame {

REGISTER_TYPE(CoinResultController, WaveRewardCoinPanelController, RewardDropsPanelController,
              TownHouseHealthBonusPanelController);
TEXT_SHOWN_WITH(CoinResultController, coinsText, 1);
TEXT_SHOWN_WITH(WaveRewardCoinPanelController, waveCountText, 1);
TEXT_SHOWN_WITH(TownHouseHealthBonusPanelController, coinText, 1);

namespace {
constexpr char AdLocation[] = "CoinResultDoubleCoin";
constexpr float CountSeconds = 0.3f;
constexpr float PauseAfterCoins = 0.5f;
}  // namespace

// _isDoubled is read back from the shared flag, so when a Refresh runs Init again after the
// doubling, the doubled total stays and the button stays off. Before the doubling, the button
// works at once only if an ad is loaded already; otherwise OnAdLoaded turns it on later.
void CoinResultController::Init(int coins) {
  _coins = coins;
  _isDoubled = !AdsHelper::CanDoubleCoins;
  doubleCoinsButton->SetShouldBeInteractable(!_isDoubled && AdsService::IsRewardedAdLoaded(AdLocation));
  doubleCoinsButton->SetOnClick({this, &CoinResultController::RequestAd});
  ShowAndHoldBack();
}

// Counts from the bonus up to the total that ShowAndHoldBack has put in the text: with 50 coins
// from 0 to 50, and after the doubling from 50 to 100.
Sequence CoinResultController::AnimateCoins() {
  _coinSq.Kill(/*complete=*/true);
  _coinSq = Tweens::Sequence()
                .Append(coinsText->AnimateFrom(BonusCoins(), tweenDuration, tweenEase))
                .AppendCallback({this, &CoinResultController::ReleaseCoins})
                .AppendInterval(PauseAfterCoins);
  return _coinSq;
}

void CoinResultController::ReleaseCoins() const {
  EventBus<ReleaseCurrencyVisuallyEvent>::Raise({coinsText->GetTransform().Position(), CurrencyTypes::Coins, ""});
}

int CoinResultController::TotalCoins() const { return SaturatingAdd(_coins, BonusCoins()); }

void CoinResultController::OnEnable() { EventBus<AdLoadedEvent>::Register({this, &CoinResultController::OnAdLoaded}); }

void CoinResultController::OnDisable() {
  EventBus<AdLoadedEvent>::Deregister({this, &CoinResultController::OnAdLoaded});
}

void CoinResultController::OnAdLoaded(const AdLoadedEvent& event) {
  if (event.LoadedAdType == LoadedAdType::Rewarded && !_isDoubled) doubleCoinsButton->SetShouldBeInteractable(true);
}

void CoinResultController::RequestAd() {
  AdsService::RequestRewardedAd(AdLocation, {this, &CoinResultController::ToggleDoubleCoinsAndSuspendAdGains});
}

void CoinResultController::ToggleDoubleCoinsAndSuspendAdGains() {
  // A repeated call returns here before it pays again. The flag has to be set before the last two
  // calls, which read it through BonusCoins.
  if (std::exchange(_isDoubled, true)) return;
  AdsHelper::CanDoubleCoins = false;
  doubleCoinsButton->SetShouldBeInteractable(false);
  // Asks for the bonus half alone, not for the doubled total.
  WalletExtensions::GainCurrencyRequest(CurrencyTypes::Coins, _coins);
  ShowAndHoldBack();
  AnimateCoins();
}

void CoinResultController::ShowAndHoldBack() {
  coinsText->Show(TotalCoins());
  EventBus<AddCurrencyToReleaseEvent>::Raise({_coins, CurrencyTypes::Coins, ""});
}

Tween ResultScreenPanelController::PopIn(Transform& target) {
  return Tweens::Scale(target, 1.f, 0.22f).From(0.f).SetEase(Ease::OutBack);
}

void ResultScreenPanelController::AnimateIn() {
  AnimateInSq().Complete();
  AnimateInSq().Play();
}

Sequence ResultScreenPanelController::PanelInSequence() const {
  return Tweens::Sequence().Append(PopIn(GetTransform()));
}

void WaveRewardCoinPanelController::Init(int waveCount, int coinAmount) {
  _waveCount = waveCount;
  _coinAmount = coinAmount;
  waveCountText->Show(waveCount);
  coinResultController->Init(coinAmount);
}

Sequence WaveRewardCoinPanelController::AnimateInSq() {
  _inSq.Kill(/*complete=*/true);
  _inSq = PanelInSequence()
              .Join(waveCountText->AnimateFromZero(CountSeconds, Ease::Linear))
              .Join(coinResultController->AnimateCoins());
  return _inSq;
}

void RewardDropsPanelController::Init(const std::vector<GainTileData>& rewardsToShow) {
  gainedTilesPanel->DestroyAllTiles();
  gainedTilesPanel->ShowAllTiles(rewardsToShow);
  // Measured after the new tiles are in, so that the height fits them. With a maxHeight of 400, a
  // grid of 620 gives 400 and one of 250 gives 250; the default, Infinity, sets no limit.
  const float height = std::min(grid->Measure(Axis::Vertical).preferred, maxHeight);
  layoutElement->SetPreferredSize({layoutElement->PreferredWidth(), height});
}

Sequence RewardDropsPanelController::AnimateInSq() {
  return PanelInSequence().Append(gainedTilesPanel->PopInSequence());
}

void TownHouseHealthBonusPanelController::Init(int healthPercentage, int coins, const LocalizedString& caption,
                                               const Sprite* icon) {
  coinAmount = coins;
  fillbar->Init(100, healthPercentage, icon);
  text->Show(caption);
  coinText->Show(coins);
}

Sequence TownHouseHealthBonusPanelController::AnimateInSq() {
  return PanelInSequence()
      .Append(coinText->AnimateFromZero(CountSeconds, Ease::Linear))
      .JoinCallback({this, &TownHouseHealthBonusPanelController::FlyCoins})
      .AppendInterval(PauseAfterCoins);
}

// Init only shows the amount, so it is held back here, right before the release that needs it.
void TownHouseHealthBonusPanelController::FlyCoins() const {
  EventBus<AddCurrencyToReleaseEvent>::Raise({coinAmount, CurrencyTypes::Coins, ""});
  EventBus<ReleaseCurrencyVisuallyEvent>::Raise({CurrencyTypes::Coins, ""});
}

}  // namespace metagame
