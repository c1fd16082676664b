#pragma once

#include "app/wallet/Events.h"
#include "app/windows/OpensWindow.h"
#include "app/windows/WindowID.h"
#include "engine/tween/Tween.h"

namespace app {
class ButtonController;
class ParticlesMoveToTarget;
class TextController;
}  // namespace app

namespace metagame {

/// The counter of one currency. It can hold back a gain that is already in the wallet until that is released: then
/// particles fly into its icon, and only after them does the number count up.
class CurrencyDisplayController : public Component {
 public:
  void Init(std::string currencyId);

  /// The wallet's balance without what is held back.
  int BalanceToShow() const;

  /// How many particles fly for a released amount.
  int ParticleCount(int release) const;

 protected:
  virtual void ShowCurrencyAmount();

  Ref<TextController> currencyText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCurrencyChanged(const CurrencyChangedEvent& event);
  void AddRelease(const AddCurrencyToReleaseEvent& event);
  void Release(const ReleaseCurrencyVisuallyEvent& event);
  void CountUp();
  void PulseIcon();

  Ref<ButtonController> buyButton;
  Ref<ParticlesMoveToTarget> moveToTarget;
  Ref<Transform> currencyIcon;
  float particleAmountMultiplier = 0.01f;
  float animateTextDelay = 1.5f;

  std::string _currencyID;
  std::vector<VisualRelease> _visualReleases;
  Tween _countDelay;
  Tween _countTween;
  Sequence _iconLoopSq;

  FIELDS(Required(currencyText), buyButton, moveToTarget, Required(currencyIcon), particleAmountMultiplier,
         Within(animateTextDelay, 0, 60))
};

/// A counter that shows its capacity too, and has a button that leads to more.
class MaxCapacityCurrencyDisplayController final : public CurrencyDisplayController, public app::IOpensWindowOnClick {
 public:
  void Init(std::string currencyId, int maxCapacity);
  const ButtonController* OpeningButton() const override { return openWindowButton.Get(); }
  WindowID OpenedWindow() const override { return windowToOpen; }

 private:
  void ShowCurrencyAmount() override;

  Ref<ButtonController> openWindowButton;
  WindowID windowToOpen = WindowID::None;
  int _maxCapacity = 0;

  FIELDS_WITH(CurrencyDisplayController, Required(openWindowButton), windowToOpen)
};

}  // namespace metagame
