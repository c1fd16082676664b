#pragma once

#include "app/gain_tiles/GainedTileController.h"
#include "app/ui/ButtonController.h"
#include "app/ui/FillbarController.h"
#include "app/ui/TextController.h"
#include "engine/ui/Layout.h"

namespace sdk {
struct AdLoadedEvent;
}

namespace metagame {

/// Counts a level's coins up and sends them to the resource panel, which holds them back until then. It offers to
/// double them, once, for a video.
class CoinResultController final : public Component {
 public:
  void Init(int coins);
  Sequence AnimateCoins();

  /// Lets whatever is still held back fly to the counter.
  void ReleaseCoins() const;

  int BonusCoins() const { return _isDoubled ? _coins : 0; }
  int TotalCoins() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAdLoaded(const AdLoadedEvent& event);
  void RequestAd();
  void ToggleDoubleCoinsAndSuspendAdGains();
  void ShowAndHoldBack();

  Ref<TextController> coinsText;
  Ref<ButtonController> doubleCoinsButton;
  float tweenDuration = 0.6f;
  Ease tweenEase = Ease::OutQuad;

  int _coins = 0;
  bool _isDoubled = true;
  Sequence _coinSq;

  FIELDS(Required(coinsText), Required(doubleCoinsButton), Within(tweenDuration, 0, 60), tweenEase)
};

/// A part of the result screen.
class ResultScreenPanelController : public Component {
 public:
  /// Grows something from nothing to its full size.
  static Tween PopIn(Transform& target);

  virtual Sequence AnimateInSq() = 0;
  virtual void Refresh() = 0;

  /// Plays its animation on its own.
  void AnimateIn();

 protected:
  Sequence PanelInSequence() const;
};

/// The waves cleared, and the coins for them.
class WaveRewardCoinPanelController final : public ResultScreenPanelController {
 public:
  void Init(int waveCount, int coinAmount);
  Sequence AnimateInSq() override;
  void Refresh() override { Init(_waveCount, _coinAmount); }
  void ReleaseCoins() const { coinResultController->ReleaseCoins(); }

 private:
  Ref<TextController> waveCountText;
  Ref<CoinResultController> coinResultController;

  int _coinAmount = 0;
  int _waveCount = 0;
  Sequence _inSq;

  FIELDS(Required(waveCountText), Required(coinResultController))
};

/// Everything else that the level dropped. It grows with its tiles up to `maxHeight`, and from there on they scroll.
class RewardDropsPanelController final : public ResultScreenPanelController {
 public:
  void Init(const std::vector<GainTileData>& rewardsToShow);
  Sequence AnimateInSq() override;
  void Refresh() override {}

 private:
  Ref<GainedTilesPanel> gainedTilesPanel;
  Ref<GridLayout> grid;
  Ref<LayoutElement> layoutElement;
  float maxHeight = Infinity;

  FIELDS(Required(gainedTilesPanel), Required(grid), Required(layoutElement), maxHeight)
};

/// Coins for the health that the town house has left.
class TownHouseHealthBonusPanelController final : public ResultScreenPanelController {
 public:
  void Init(int healthPercentage, int coins, const LocalizedString& caption, const Sprite* icon);
  Sequence AnimateInSq() override;
  void Refresh() override { Init(percentage, coinAmount, localizedString, sprite); }

 private:
  void FlyCoins() const;

  Ref<FillbarController> fillbar;
  Ref<TextController> text;
  Ref<TextController> coinText;
  int coinAmount = 0;
  int percentage = 0;
  LocalizedString localizedString;
  const Sprite* sprite = nullptr;

  FIELDS(Required(fillbar), Required(text), Required(coinText), coinAmount, Within(percentage, 0, 100), localizedString,
         sprite)
};

}  // namespace metagame
