/*
 * Shows the coins gathered in the level, and is known to the UI service only while enabled, which
 * is how a coin burst finds it.
 */
#include "ingame/reward_drops/CoinPanelController.h"

#include "app/ids/ValueContainers.h"
#include "app/wallet/CurrencyIcons.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "ingame/ui/InGameUiService.h"

namespace ingame {

REGISTER_TYPE(CoinPanelController);
ASKS_WHEN_ENABLED(CoinPanelController, InGameUiService);
ONE_IN_A_SCENE(CoinPanelController);  // the level's UI service keeps one
// The level's coins go to the wallet's at its end.
CURRENCY_SHOWN_BESIDE(CoinPanelController, iconTransform, CurrencyTypes::Coins);

void CoinPanelController::OnEnable() {
  // Brings back the last value shown, so disabling the panel loses nothing.
  resourceText->SetText(std::to_string(_currentShownValue));
  _uiService->RegisterCoinPanel(*this);
}

void CoinPanelController::OnDisable() {
  _uiService->DeregisterCoinPanel(*this);
  _tween.Kill();
}

void CoinPanelController::Show() {
  // A hide still running is paused first, or it would work against the animation that shows the
  // panel.
  disableAnimation->Pause();
  enableAnimation->Restart();
}

void CoinPanelController::Hide() { disableAnimation->Restart(); }

void CoinPanelController::SetValue(int coinAmount) {
  // The last punch is ended before the next begins, so that quick updates don't pile up on the
  // same transform.
  _tween.Kill(true);
  _tween = Tweens::PunchScale(*animationParent, punchStrength, duration);
  _currentShownValue = coinAmount;
  resourceText->SetText(std::to_string(coinAmount));
}

}  // namespace ingame
