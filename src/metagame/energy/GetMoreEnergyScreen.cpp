/*
 * Offers energy for currency or for an ad, with a countdown beside it. Reward texts and the ad
 * button are set once in OnCreate, while the price is read again on each opening. Between OnOpen
 * and OnClose the energy service's event for each second drives UpdateCountdown. The icon tweens
 * are shared by OnOpened and OnClose, and both complete whatever is left of them.
 */
#include "metagame/energy/GetMoreEnergyScreen.h"

#include "app/energy/EnergyService.h"
#include "engine/tween/Tweens.h"
#include "sdk/ads/AdsService.h"

namespace metagame {

REGISTER_TYPE(GetMoreEnergyScreen);

void GetMoreEnergyScreen::OnCreate() {
  BaseWindow::OnCreate();
  rewardEnergyText->SetText(fmt::format("{}x", _energyService->GetMoreEnergyReward().at(0).Amount()));
  watchAddRewardCountText->SetText(fmt::format("{}x", _energyService->AdWatchEnergyRewardCount()));
  watchAddButton->SetOnClick({this, &GetMoreEnergyScreen::WatchAd});
}

void GetMoreEnergyScreen::OnOpen(const IWindowData&) {
  // OnOpen can run on a window that is already open. Subscribing only from the closed state keeps
  // one subscription, which the single Remove in OnClose undoes.
  if (!IsOpen()) _energyService->OnEnergyGenerateSecond().Add({this, &GetMoreEnergyScreen::UpdateCountdown});

  const CurrencyAmounts& costs = _energyService->GetMoreEnergyCost();
  buyCurrencyButton->Initialize(costs, _energyService->GetMoreEnergyReward(), costs.at(0).WalletId(),
                                [] { EventBus<PurchaseEnergyEvent>::Raise(); });
}

void GetMoreEnergyScreen::OnOpened() {
  UpdateCountdown();
  CompleteIconTweens();
  float delay = 0.f;
  for (const auto& icon : energyIconTransforms) {
    // From() grows the icon from 0 to the scale it has now, so an earlier tween must be completed
    // first, or a half-grown size would become the target. Starts lie 0.1 s apart: the third icon
    // waits 0.2 s.
    _showAnimationTweens.push_back(Tweens::Scale(*icon, 0.f, 0.3f).From().SetDelay(delay).SetEase(Ease::OutBounce));
    delay += 0.1f;
  }
}

void GetMoreEnergyScreen::OnClose() {
  _energyService->OnEnergyGenerateSecond().Remove({this, &GetMoreEnergyScreen::UpdateCountdown});
  CompleteIconTweens();
}

void GetMoreEnergyScreen::UpdateCountdown() {
  if (_energyService->EnergyCount() >= _energyService->MaxEnergyCap()) {
    timeLeftText->SetText(fullLocalizedString);
    return;
  }
  const int seconds = _energyService->NextEnergyGenerateSeconds();
  // 125 seconds give 2 and 5, shown as 02:05.
  const std::string time = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  timeLeftText->SetText(timeLeftLocalizedString.With(time, Localization::Get<"UI", "TIME_SUFFIX_MIN">()));
}

void GetMoreEnergyScreen::WatchAd() {
  // The energy is added in the callback, not on the press.
  AdsService::RequestRewardedAd(
      "MoreEnergy", {this, [this] { _energyService->EarnEnergyCurrency(_energyService->AdWatchEnergyRewardCount()); }});
}

void GetMoreEnergyScreen::CompleteIconTweens() {
  // The list is emptied before the tweens are killed, so nothing that a completion triggers can
  // change the list being walked.
  for (const Tween tween : std::exchange(_showAnimationTweens, {})) tween.Kill(/*complete=*/true);
}

}  // namespace metagame
