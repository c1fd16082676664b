/*
 * Sells wave reward screens at a stand. While a price is left and the wood suffices, a completed
 * interaction spends the wood, lets it fly to the stand and then asks for the screen. The count of
 * purchases is the index of the next price, so it decides both whether the stand can be used and
 * what its panel shows.
 */
#include "app/level/LevelExtensions.h"
#include "engine/physics/Collider.h"
#include "ingame/buildings/BuildCostPanel.h"
#include "ingame/interactables/Interactable.h"
#include "ingame/units/view/HealthBar.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

/// A stand that sells reward screens for wood, each dearer than the last, until its list of prices is used up.
class BuyWaveRewardOffer final : public AsyncInteractable {
  static constexpr float ShowDelay = 0.5f;

  int InteractionPriority() const override { return std::numeric_limits<int>::max(); }
  std::string AnimParam() const override { return "idle"; }

  bool IsInteractable(UnitController& interactor) const override {
    return CurrentPrice() && !IsMovementBlockingInteraction(interactor) && _woodService->CanAfford(*CurrentPrice());
  }

  void OnCreate() override {
    AsyncInteractable::OnCreate();
    SetTimer(_waveRewardService->BuyOfferSettings().interactionDuration);
    SetPriceVisual();
  }

  void OnInteractionSuccess() override {
    AsyncInteractable::OnInteractionSuccess();
    // Copied before the count moves on, since CurrentPrice then gives the next price or null. The
    // dereference relies on IsInteractable having found a price.
    const int price = *CurrentPrice();
    _woodService->SpendResource(price);
    _woodService->FlyResourceToTarget(GetTransform(), price)
        .AppendInterval(ShowDelay)
        .OnComplete({this, &BuyWaveRewardOffer::ShowRewards});
    ++_currentBuyCount;
    SetPriceVisual();
  }

  void ShowRewards() {
    // The level may have ended during the flight and the delay, so its state is asked only now.
    if (LevelExtensions::LastStartedLevelState() == LevelState::Playing) _waveRewardService->TryShowWaveRewardsScreen();
  }

  /// Null once it is sold out.
  const int* CurrentPrice() const {
    // With two prices, counts 0 and 1 find one and count 2 gives null.
    return TryGet(_waveRewardService->BuyOfferSettings().buyOfferPriceList, _currentBuyCount);
  }

  void SetPriceVisual() {
    if (CurrentPrice()) costPanel->SetCost(*CurrentPrice());
    costPanel->SetActive(CurrentPrice() != nullptr);
  }

  Ref<BuildCostPanel> costPanel;

  int _currentBuyCount = 0;
  InGameServiceField<WaveRewardService> _waveRewardService;
  InGameServiceField<WoodService> _woodService;

  FIELDS_WITH(AsyncInteractable, Required(costPanel))
};

REGISTER_TYPE(BuyWaveRewardOffer);

}  // namespace ingame
