/*
 * Imitates an ad network with timers and a placard, going through the same notifications as a real
 * video. Load waits and then reports a video or a lack of fill; Show uses up the loaded video,
 * puts up the placard and reports how it went. The loading, loaded and showing flags keep
 * overlapping calls from starting a second load or show.
 */
#include "sdk/ads/LocalAdNetwork.h"

#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace sdk {

/// What the player sees in place of a video. It counts real time, with or without the focus.
class VideoPlacard final : public Component {
 public:
  /// True when the countdown has run out, false when the player closes it first.
  Task<bool> Play(float seconds) {
    _length = seconds;
    closeButton->OnClick().Add({this, [this] { _watched.Complete(false); }});
    ShowProgress(seconds);
    return _watched.GetTask();
  }

 private:
  void OnUpdate() override {
    // The countdown stands still until Play has set a length.
    if (!_length) return;
    _elapsed += Time::UnscaledDelta();
    ShowProgress(*_length);
    if (_elapsed >= *_length) _watched.Complete(true);
  }

  void ShowProgress(float length) {
    // Rounded up, so 0 appears only at the end: with a length of 4 and 3.2 seconds gone, the text
    // gets 1 and the bar 0.8.
    countdownText->SetText(countdown.With(CeilToInt(length - _elapsed)));
    progressBar->SetFillAmount(InverseLerp(0.f, length, _elapsed));
  }

  Ref<Text> countdownText;
  PositionalText<1, 1> countdown;
  Ref<Image> progressBar;
  Ref<Button> closeButton;
  std::optional<float> _length;
  float _elapsed = 0.f;
  TaskSource<bool> _watched;

  FIELDS(Required(countdownText), countdown, Required(progressBar), Required(closeButton))
};

REGISTER_TYPE(LocalAdNetwork, VideoPlacard);

void LocalAdNetwork::ShowMediationDebugger() {
  Log::Info("Test videos: fill {}, loaded {}, showing {}, consent {}", hasFill, _isLoaded, _isShowing, hasConsent);
}

void LocalAdNetwork::SetFill(bool value) {
  hasFill = value;
  // Withdrawing a loaded video starts a load that ends in "No fill", which is how listeners learn
  // of the loss.
  if (!hasFill && std::exchange(_isLoaded, false)) Load();
}

Task<> LocalAdNetwork::Load() {
  if (_isLoaded || std::exchange(_isLoading, true)) co_return;
  co_await Tasks::DelayUnscaled(loadSeconds);
  _isLoading = false;
  // Fill is read after the wait, so a change made during loading still counts. The loading flag is
  // already down, so a listener may ask for another load.
  _isLoaded = hasFill;
  if (_isLoaded) {
    Notify(AdNotification::Loaded, "");
  } else {
    Notify(AdNotification::LoadFailed, "No fill");
  }
}

Task<> LocalAdNetwork::Show(std::string placement) {
  if (_isShowing) co_return;
  if (!_isLoaded || outcome == Outcome::FailToDisplay) {
    // Waiting a frame lets the caller return before it hears of the failure. The loaded flag is
    // left as it was.
    co_await Tasks::NextFrame();
    co_return Notify(AdNotification::DisplayFailed, placement);
  }

  _isLoaded = false;
  _isShowing = true;
  VideoPlacard& shown = Instantiate(*placard);
  Scenes::KeepAcrossScenes(shown.GetGameObject());
  const Task<bool> playing = shown.Play(videoSeconds);
  co_await Tasks::NextFrame();
  Notify(AdNotification::Displayed, placement);

  // Only Ask waits for the placard; Watch and CloseEarly settle the result right after the display
  // is reported.
  bool isWatched = outcome == Outcome::Watch;
  if (outcome == Outcome::Ask) isWatched = co_await playing;
  DestroyNow(&shown.GetGameObject());
  // The reward has to come before Hidden, because AdsService takes a close without a reward as a
  // failure.
  if (isWatched) Notify(AdNotification::RewardReceived, placement);
  _isShowing = false;
  Notify(AdNotification::Hidden, placement);
}

void LocalAdNetwork::Notify(AdNotification notification, const std::string& detail) {
  // A listener's failure must not leave the placard up, or the game paused.
  Log::Guard("a video's notification", [&] { notified(notification, detail); });
}

}  // namespace sdk
