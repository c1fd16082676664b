/*
 * Shows and sounds the final seconds of a build time. The start of a countdown sets the wave text,
 * and later ticks drive the rest: a sound at 5, then the number with a punch and a drum at 3, 2
 * and 1, and a fade-out at 0. Handlers are registered only while the component is enabled.
 */
#include "app/sound/SoundService.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"
#include "ingame/waves/WaveService.h"

namespace ingame {

/// Drums out the last three seconds before a wave.
class WaveCountDownController final : public Component {
  static constexpr int CountDownShowSeconds = 3;
  static constexpr int AnnouncementSecond = 5;

  // Matches the initial false of _isVisible, so the first drummed second counts as a change and
  // fades the canvas in.
  void OnCreate() override { canvasGroup->SetAlpha(0.f); }

  void OnEnable() override {
    EventBus<WaveCountDownEvent>::Register({this, &WaveCountDownController::HandleCountDown});
    EventBus<WaveCountDownStartedEvent>::Register({this, &WaveCountDownController::ShowWaveText});
  }

  void OnDisable() override {
    EventBus<WaveCountDownEvent>::Deregister({this, &WaveCountDownController::HandleCountDown});
    EventBus<WaveCountDownStartedEvent>::Deregister({this, &WaveCountDownController::ShowWaveText});
  }

  void ShowWaveText() { waveText->SetText(_waveService->GetWaveText(false)); }

  void HandleCountDown(const WaveCountDownEvent& event) {
    const bool isDrumming = event.Second >= 1 && event.Second <= CountDownShowSeconds;
    SetVisible(isDrumming);
    if (isDrumming) Drum(event.Second);
    // Outside the drummed range, so this sound plays while the number is still hidden.
    if (event.Second == AnnouncementSecond) _soundService->PlayUniqueSound(visibleCountDownStartedSoundId);
  }

  void SetVisible(bool isVisible) {
    // Ticks 2 and 1 find the canvas visible already and leave the fade alone; just the change at 3
    // and the one at 0 start a tween.
    if (std::exchange(_isVisible, isVisible) == isVisible) return;
    _fadeTween.Kill(true);
    _fadeTween = Tweens::Fade(*canvasGroup, isVisible ? 1.f : 0.f, overallFadeInDuration);
  }

  void Drum(int second) {
    // Completing the old punch returns the text to its resting scale. Otherwise a new punch could
    // start from a stretched one, and the size would drift.
    _textTween.Kill(true);
    _textTween =
        Tweens::PunchScale(secondLeftText->GetTransform(), countDownTextPunchStrength, countDownTextPunchDuration);
    secondLeftText->SetText(fmt::to_string(second));
    _soundService->PlaySound(drumSoundId);
  }

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> secondLeftText;
  Ref<Text> waveText;
  SoundId visibleCountDownStartedSoundId;
  SoundId drumSoundId;
  float overallFadeInDuration = 0.2f;
  float countDownTextPunchStrength = 0.f;
  float countDownTextPunchDuration = 0.f;
  bool _isVisible = false;
  Tween _textTween;
  Tween _fadeTween;
  InGameServiceField<WaveService> _waveService;
  AppServiceField<SoundService> _soundService;

  FIELDS(Required(canvasGroup), Required(secondLeftText), Required(waveText), visibleCountDownStartedSoundId,
         drumSoundId, Within(overallFadeInDuration, 0, 10), Within(countDownTextPunchStrength, 0, 10),
         Within(countDownTextPunchDuration, 0, 10))
};

REGISTER_TYPE(WaveCountDownController);
ONE_IN_A_SCENE(WaveCountDownController);  // two would drum and sound each second twice

}  // namespace ingame
