/*
 * Shows the revive offer with its countdown and passes the player's answer to ReviveService. The
 * close button and the end of the countdown decline; the rewarded video and the currency button
 * accept. All of them meet in Answer, which lets one through for each showing and then hides the
 * window. Until then each update pauses the game, so the countdown and the scale tween run on
 * unscaled time.
 */
#include "app/ui/ButtonController.h"
#include "app/wallet/SpendCurrencyButton.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ingame/revive/ReviveService.h"
#include "ingame/ui/BaseInGameUiWindow.h"
#include "sdk/ads/AdsService.h"
#include "sdk/time/TimeService.h"

namespace ingame {

/// Offers a revive for a video or for currency, for a few seconds. The first answer is final.
class ReviveWindow final : public BaseInGameUiWindow {
  IngameWindowId Id() const override { return IngameWindowId::ReviveWindow; }

  void Initialize() override {
    BaseInGameUiWindow::Initialize();
    closeButton->SetOnClick({this, &ReviveWindow::FailRevive});
    rewardedAdButton->SetOnClick({this, &ReviveWindow::RequestAd});
    spendCurrencyButton->SetOnSuccess({this, &ReviveWindow::OnReviveSuccess});
    // Starts shrunk to nothing, so that the first Show has something to grow from.
    scaleTransform->SetLocalScale(0.f);
    // The duration is set in Show, from the service's current offer time. The text is refreshed at
    // the start too, so the full time shows before the first second has passed.
    _countdownTimer = CountdownTimer::Create("Revive Timer", 0.f)
                          ->IgnoreTimeScale()
                          ->OnStart({this, &ReviveWindow::UpdateSecondsLeft})
                          ->OnSecond({this, &ReviveWindow::UpdateSecondsLeft})
                          ->OnComplete({this, &ReviveWindow::FailRevive});
  }

  void Show() override {
    BaseInGameUiWindow::Show();
    // Reopens the window to answers and lets OnUpdate pause the game again. It comes before the
    // countdown starts, whose end must find the offer unanswered for its decline to count.
    _isAnswered = false;
    ScaleTo(1.f);
    _countdownTimer->SetDuration(static_cast<float>(_reviveService->ReviveOfferDuration()))->Restart();
  }

  // The countdown and the buttons stop at once, but the base window is hidden only when the
  // shrinking has finished, or the tween would not be seen.
  void Hide() override {
    StopCountdownTimer();
    EnableInteraction(false);
    ScaleTo(0.f).OnComplete({this, [this] { BaseInGameUiWindow::Hide(); }});
  }

  /// The end of a video resumes the game, whether or not this window is still waiting.
  void OnUpdate() override {
    if (!_isAnswered) TimeService::PauseGame();
  }

  // Covers a window that is disabled without Hide, or before its closing tween is over: neither
  // tween nor countdown goes on behind it.
  void OnDisable() override {
    BaseInGameUiWindow::OnDisable();
    _scaleTween.Kill();
    StopCountdownTimer();
  }

  Tween ScaleTo(float scale) {
    _scaleTween.Kill();
    return _scaleTween = Tweens::Scale(*scaleTransform, scale, duration).SetEase(ease).Unscaled();
  }

  // The last callback stops the countdown, so that the offer can no longer run out by itself. The
  // close button can still decline it.
  void RequestAd() {
    AdsService::RequestRewardedAd("Revive", {this, &ReviveWindow::OnReviveSuccess}, {},
                                  {this, &ReviveWindow::StopCountdownTimer});
  }

  void OnReviveSuccess() { Answer(&ReviveService::OnReviveSuccess); }
  void FailRevive() { Answer(&ReviveService::OnReviveFailed); }

  void Answer(void (ReviveService::*answer)()) {
    // The flag is set before the service is called, so a second answer, such as a click just as
    // the countdown ends, stops here. It also ends the pausing in OnUpdate.
    if (std::exchange(_isAnswered, true)) return;
    ((*_reviveService).*answer)();
    Hide();
  }

  void StopCountdownTimer() {
    // The timer is made in Initialize, and OnDisable may come here without one.
    if (_countdownTimer) _countdownTimer->Stop();
  }

  void UpdateSecondsLeft() { timeLeftTextMesh->SetText(std::to_string(std::max(_countdownTimer->IntSeconds(), 0))); }

  Ref<ButtonController> closeButton;
  Ref<ButtonController> rewardedAdButton;
  Ref<Transform> scaleTransform;
  Ref<Text> timeLeftTextMesh;
  Ref<SpendCurrencyButton> spendCurrencyButton;
  float duration = 0.3f;
  Ease ease = Ease::OutQuad;

  Tween _scaleTween;
  CountdownTimer::Ptr _countdownTimer;
  // True until the first Show, so a window that has not been opened neither pauses the game nor
  // passes on an answer.
  bool _isAnswered = true;
  InGameServiceField<ReviveService> _reviveService;

  FIELDS_WITH(BaseInGameUiWindow, Required(closeButton), Required(rewardedAdButton), Required(scaleTransform),
              Required(timeLeftTextMesh), Required(spendCurrencyButton), duration, ease)
};

REGISTER_TYPE(ReviveWindow);
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Revive Window", ReviveWindow);  // the level opens it by its id

}  // namespace ingame
