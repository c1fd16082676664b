/*
 * Keeps one currency's number in step with the wallet through bus events. A wallet change counts
 * the number to the new total. An amount to release is stored and taken off the number shown,
 * until the release with the same id removes it, sends particles and, after a delay, counts up to
 * the balance. Init must come first, since the currency's id decides which events concern the
 * counter.
 */
#include "metagame/resource_panel/CurrencyDisplayController.h"

#include "app/ids/ValueContainers.h"
#include "app/ui/ButtonController.h"
#include "app/ui/ParticlesMoveToTarget.h"
#include "app/ui/TextController.h"
#include "app/wallet/CurrencyIcons.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/tween/Tweens.h"
#include "metagame/resource_panel/ResourcePanelController.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(CurrencyDisplayController, MaxCapacityCurrencyDisplayController);
TEXT_SHOWN_WITH(CurrencyDisplayController, currencyText, 1);
TEXT_SHOWN_WITH(MaxCapacityCurrencyDisplayController, currencyText, 2);
TEXT_COUNTS_TO_GOAL(MaxCapacityCurrencyDisplayController, currencyText);
CURRENCY_SHOWN_IN(ResourcePanelController, coinCurrencyDisplay, CurrencyDisplayController, currencyIcon,
                  CurrencyTypes::Coins);
CURRENCY_SHOWN_IN(ResourcePanelController, diamondCurrencyDisplay, CurrencyDisplayController, currencyIcon,
                  CurrencyTypes::Diamonds);
CURRENCY_SHOWN_IN(ResourcePanelController, energyCurrencyDisplay, MaxCapacityCurrencyDisplayController, currencyIcon,
                  CurrencyTypes::Energy);

namespace {
constexpr int MinimumParticles = 100;
}

void CurrencyDisplayController::Init(std::string currencyId) {
  _currencyID = std::move(currencyId);
  ShowCurrencyAmount();
  if (buyButton)
    buyButton->SetOnClick({this, [this, currency = _currencyID] { Logger::Log(this, "Buy " + currency); }});
}

// Takes off each stored release: with 500 in the wallet and releases of 120 and 30 held, it gives
// 350.
int CurrencyDisplayController::BalanceToShow() const {
  int balance = WalletExtensions::GetCurrencyAmount(_currencyID);
  for (const VisualRelease& release : _visualReleases) balance -= release.Amount;
  return balance;
}

// The inner max keeps the divisor at 1 or more; a multiplier of 4 would otherwise give 0.25,
// rounded to a division by zero. At the default 0.01 the divisor is 100: 25000 released gives 250
// particles, while 500 gives 5, raised to 100.
int CurrencyDisplayController::ParticleCount(int release) const {
  const int particleDivider = RoundToInt(std::max(1.f / particleAmountMultiplier, 1.f));
  return std::max(release / particleDivider, MinimumParticles);
}

void CurrencyDisplayController::ShowCurrencyAmount() { currencyText->Show(BalanceToShow()); }

void CurrencyDisplayController::OnEnable() {
  EventBus<CurrencyChangedEvent>::Register({this, &CurrencyDisplayController::OnCurrencyChanged});
  EventBus<AddCurrencyToReleaseEvent>::Register({this, &CurrencyDisplayController::AddRelease});
  EventBus<ReleaseCurrencyVisuallyEvent>::Register({this, &CurrencyDisplayController::Release});
}

void CurrencyDisplayController::OnDisable() {
  EventBus<CurrencyChangedEvent>::Deregister({this, &CurrencyDisplayController::OnCurrencyChanged});
  EventBus<AddCurrencyToReleaseEvent>::Deregister({this, &CurrencyDisplayController::AddRelease});
  EventBus<ReleaseCurrencyVisuallyEvent>::Deregister({this, &CurrencyDisplayController::Release});
}

void CurrencyDisplayController::OnCurrencyChanged(const CurrencyChangedEvent& event) {
  if (event.walletID != _currencyID) return;
  _countTween.Kill();
  _countTween = currencyText->AnimateTo(event.newTotalAmount, 1.f, Ease::Linear);
}

void CurrencyDisplayController::AddRelease(const AddCurrencyToReleaseEvent& event) {
  // Before Init the id is empty, and without the first test an event with an empty id would match.
  if (_currencyID.empty() || event.CurrencyID != _currencyID) return;
  _visualReleases.push_back(event.visualRelease);
  ShowCurrencyAmount();
}

void CurrencyDisplayController::Release(const ReleaseCurrencyVisuallyEvent& event) {
  // An empty wallet id addresses every counter; the release id then decides which of them held
  // something.
  if (!event.WalletId.empty() && event.WalletId != _currencyID) return;

  int released = 0;
  for (const VisualRelease& release : _visualReleases) {
    if (release.Id == event.ID) released = SaturatingAdd(released, release.Amount);
  }
  // The sum has to be taken before this erases its entries. Nothing erased means nothing was held
  // under the id, so no particles fly.
  if (std::erase_if(_visualReleases, [&](const VisualRelease& release) { return release.Id == event.ID; }) == 0) return;

  if (moveToTarget) moveToTarget->EmitParticles(ParticleCount(released), event.Pos, currencyIcon, {}, {});
  PulseIcon();
  // A second release during the wait restarts it, and one count then covers both, as CountUp reads
  // the balance when it fires.
  _countDelay.Kill();
  _countDelay = Tweens::DelayedCall(animateTextDelay, {this, &CurrencyDisplayController::CountUp}).Unscaled();
}

void CurrencyDisplayController::CountUp() {
  _countTween.Kill();
  _countTween = currencyText->AnimateTo(BalanceToShow(), 1.2f, Ease::Linear);
}

void CurrencyDisplayController::PulseIcon() {
  _iconLoopSq.Kill(/*complete=*/true);
  // The odd number of yoyo passes leaves the icon at scale 1, not at 1.2.
  _iconLoopSq =
      Tweens::Sequence()
          .AppendInterval(animateTextDelay)
          .Append(Tweens::Scale(*currencyIcon, 1.2f, 0.2f).SetEase(Ease::InOutSine))
          .Append(Tweens::Scale(*currencyIcon, 1.f, 0.2f).SetEase(Ease::InOutSine).SetLoops(5, LoopType::Yoyo));
}

void MaxCapacityCurrencyDisplayController::Init(std::string currencyId, int maxCapacity) {
  // Set first, because the base Init calls the overridden ShowCurrencyAmount, which reads it.
  _maxCapacity = maxCapacity;
  CurrencyDisplayController::Init(std::move(currencyId));
  openWindowButton->SetOnClick({this, [this] { WindowExtensions::Open(WindowData(windowToOpen, RequestType::Push)); }});
}

void MaxCapacityCurrencyDisplayController::ShowCurrencyAmount() { currencyText->Show(BalanceToShow(), _maxCapacity); }

}  // namespace metagame
