#pragma once

#include "engine/text/Text.h"
#include "metagame/buy_buttons/BuyButtons.h"
#include "metagame/windows/BaseWindow.h"

namespace app {
class EnergyService;
}

namespace metagame {

/// Offers energy for a price or for a video, and counts down to the next point that comes by itself.
class GetMoreEnergyScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::GetMoreEnergy; }

 private:
  void OnCreate() override;
  void OnOpen(const IWindowData&) override;
  void OnOpened() override;
  void OnClose() override;
  void UpdateCountdown();
  void WatchAd();
  void CompleteIconTweens();

  Ref<Text> timeLeftText;

  /// Takes the time and the minute suffix.
  PositionalText<2, 1> timeLeftLocalizedString;
  /// Stands in for the countdown while no point is on its way.
  LocalizedString fullLocalizedString;
  Ref<BuyCurrencyButton> buyCurrencyButton;
  Ref<Text> rewardEnergyText;
  Ref<ButtonController> watchAddButton;
  Ref<Text> watchAddRewardCountText;
  std::vector<Ref<Transform>> energyIconTransforms;

  std::vector<Tween> _showAnimationTweens;
  AppServiceField<EnergyService> _energyService;

  FIELDS_WITH(BaseWindow, Required(timeLeftText), timeLeftLocalizedString, fullLocalizedString,
              Required(buyCurrencyButton), Required(rewardEnergyText), Required(watchAddButton),
              Required(watchAddRewardCountText), Distinct(energyIconTransforms))
};

}  // namespace metagame
