#pragma once

#include "metagame/level_result/ResultPanels.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {

/// Shows what the last level brought in. All of it was granted when that level ended. A tap skips the animation.
class LevelResultScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::LevelResult; }

 private:
  void OnOpen(const IWindowData&) override;
  void OnOpened() override;
  void OnClose() override;
  void OnComplete();
  void SkipAnimation();

  Ref<ButtonController> skipAnimationButton;
  Ref<WaveRewardCoinPanelController> waveCoinPanelController;
  Ref<RewardDropsPanelController> rewardDropPanelController;
  Ref<Transform> doubleCoinButton;

  Sequence _screenSequence;

  FIELDS_WITH(BaseWindow, Required(skipAnimationButton), Required(waveCoinPanelController),
              Required(rewardDropPanelController), Required(doubleCoinButton))
};

}  // namespace metagame
