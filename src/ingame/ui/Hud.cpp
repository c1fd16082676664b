/*
 * Drives the level's HUD from events; each component registers its handlers when enabled and
 * deregisters them when disabled. Window events decide whether the HUD is visible, by asking
 * InGameUiService for open modal windows. Wave events run the rest in turn: a countdown slides the
 * button in, its last seconds or a click slide it out, its end shows the progress bar, deaths fill
 * that bar, and the wave's end fades it and plays the message. The button and the canvas keep a
 * flag of their state, so repeated events don't restart their tweens.
 */
#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/ui/ButtonController.h"
#include "app/units/MonsterConfigs.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/waves/WaveService.h"

namespace ingame {

/// Fades the HUD in when the level has started, and out for as long as a modal window is open.
class InGameCanvasFadeController final : public Component {
  void OnStart() override {
    // Goes through the same check as an opening window, so a modal window that opens within the
    // delay keeps the HUD hidden until it closes.
    Tweens::DelayedCall(initialDelay, {this, &InGameCanvasFadeController::HandleWindowOpen}).Unscaled();
  }

  void OnEnable() override {
    EventBus<InGameUiWindowOpenedEvent>::Register({this, &InGameCanvasFadeController::HandleWindowOpen});
    EventBus<InGameUiWindowClosedEvent>::Register({this, &InGameCanvasFadeController::HandleWindowClose});
  }

  void OnDisable() override {
    EventBus<InGameUiWindowOpenedEvent>::Deregister({this, &InGameCanvasFadeController::HandleWindowOpen});
    EventBus<InGameUiWindowClosedEvent>::Deregister({this, &InGameCanvasFadeController::HandleWindowClose});
  }

  // Popups don't count, so one that opens leaves the HUD visible.
  void HandleWindowOpen() { EnableVisual(!_uiService->HasActiveModalUiWindow()); }

  /// The closing window may or may not still be listed.
  void HandleWindowClose(const InGameUiWindowClosedEvent& event) {
    // InGameUIManager takes the window off the list on this same event. Leaving the window out of
    // the count makes the order of the two handlers irrelevant.
    EnableVisual(!_uiService->HasActiveModalUiWindowBeside(event.ClosedWindowInstance));
  }

  void EnableVisual(bool value) {
    // Stores the new state and compares the old one in one step. A second modal window on top of
    // the first therefore changes nothing.
    if (std::exchange(_isEnabled, value) == value) return;
    _fadeTween.Kill(true);
    // Input switches at once, not at the end of the fade, so a HUD that is fading out takes no
    // more clicks.
    canvasGroup->SetInteractable(value);
    canvasGroup->SetBlocksInput(value);
    _fadeTween = Tweens::Fade(*canvasGroup, value ? 1.f : 0.f, value ? fadeInDuration : fadeOutDuration).Unscaled();
  }

  Ref<CanvasGroup> canvasGroup;
  float fadeInDuration = 0.8f;
  float fadeOutDuration = 0.4f;
  float initialDelay = 1.f;

  Tween _fadeTween;
  // Starts as false without touching the canvas group, so the first fade begins from whatever
  // alpha the group has.
  bool _isEnabled = false;
  InGameServiceField<InGameUiService> _uiService;

  FIELDS(Required(canvasGroup), Within(fadeInDuration, 0, 60), Within(fadeOutDuration, 0, 60),
         Within(initialDelay, 0, 60))
};

/// Slides in during a build time, and cuts it down to its last five seconds.
class NextWaveButton final : public Component {
  static constexpr int LastSeconds = 5;

  void OnCreate() override { nextWaveButton->SetOnClick({this, &NextWaveButton::StartNextWave}); }

  void OnEnable() override {
    // Restores the button's state from the flag, which outlives a disable.
    nextWaveButton->SetShouldBeInteractable(_isShown);
    EventBus<WaveCountDownStartedEvent>::Register({this, &NextWaveButton::Show});
    EventBus<WaveCountDownEvent>::Register({this, &NextWaveButton::HandleWaveCountDown});
  }

  void OnDisable() override {
    EventBus<WaveCountDownStartedEvent>::Deregister({this, &NextWaveButton::Show});
    EventBus<WaveCountDownEvent>::Deregister({this, &NextWaveButton::HandleWaveCountDown});
  }

  void StartNextWave() {
    InGameServiceField<WaveService>()->ShortcutWaveCountDown();
    // Slides out right away, without waiting for the next countdown event to report the last
    // seconds.
    Slide(false);
  }

  void Show(const WaveCountDownStartedEvent& event) {
    // A countdown this short leaves nothing to cut: one of 5 seconds never shows the button, one
    // of 6 does.
    if (event.CountdownTimer->IntSeconds() <= LastSeconds) return;
    // With the default of 1, a player at progress index 0 doesn't get the button yet.
    if (LevelExtensions::GetProgressIndex(GameModeId::Main) >= minLevelIndexToShow) Slide(true);
  }

  void HandleWaveCountDown(const WaveCountDownEvent& event) {
    // True for each of the last seconds, but only the first one moves the button; Slide ignores
    // the others.
    if (event.Second <= LastSeconds) Slide(false);
  }

  void Slide(bool isShown) {
    if (std::exchange(_isShown, isShown) == isShown) return;
    nextWaveButton->SetShouldBeInteractable(isShown);
    _showHideAnimation.Kill(true);
    _showHideAnimation =
        Tweens::AnchoredMoveX(*buttonRectTransform, isShown ? visibleXPos : hiddenXPos, showHideDuration)
            .SetEase(showHideEase);
  }

  Ref<ButtonController> nextWaveButton;
  Ref<RectTransform> buttonRectTransform;
  int minLevelIndexToShow = 1;
  float showHideDuration = 0.5f;
  Ease showHideEase = Ease::Linear;
  float visibleXPos = -10.f;
  float hiddenXPos = 10.f;

  Tween _showHideAnimation;
  bool _isShown = false;

  FIELDS(Required(nextWaveButton), Required(buttonRectTransform), minLevelIndexToShow, Within(showHideDuration, 0, 60),
         showHideEase, visibleXPos, hiddenXPos)
};

/// Shows during a wave, and fills as its monsters die. Its icon is the wave's boss, if it has one.
class WaveProgressBarController final : public Component {
  void OnCreate() override {
    canvasGroup->SetAlpha(0.f);
    // The scene's own sprite is the fallback for waves without a boss. It has to be kept now,
    // because each wave overwrites the icon.
    if (monsterIcon) _monsterSprite = monsterIcon->GetSprite();
  }

  void OnEnable() override {
    EventBus<WaveCountDownEndedEvent>::Register({this, &WaveProgressBarController::HandleWaveCountDownEnded});
    EventBus<WaveEndedEvent>::Register({this, &WaveProgressBarController::HandleWaveEnd});
    EventBus<UnitDiedEvent>::Register({this, &WaveProgressBarController::HandleUnitDied});
  }

  void OnDisable() override {
    EventBus<WaveCountDownEndedEvent>::Deregister({this, &WaveProgressBarController::HandleWaveCountDownEnded});
    EventBus<WaveEndedEvent>::Deregister({this, &WaveProgressBarController::HandleWaveEnd});
    EventBus<UnitDiedEvent>::Deregister({this, &WaveProgressBarController::HandleUnitDied});
    _fadeAnimationTween.Kill();
    _fillAnimationTween.Kill();
  }

  void HandleWaveCountDownEnded() {
    if (waveText) waveText->SetText(_waveService->GetWaveText(false));
    if (monsterIcon) monsterIcon->SetSprite(WaveIcon());
    // The last wave left the bar filled, so it is emptied before it fades in.
    fillImage->SetFillAmount(0.f);
    Fade(1.f, 0.f);
  }

  // The delay leaves the filled bar in view for a moment after the last death.
  void HandleWaveEnd() { Fade(0.f, fadeOutDelay); }

  const Sprite* WaveIcon() const {
    const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
    const Wave* wave = _waveService->CurrentWave();
    if (!level || !wave) return _monsterSprite;
    for (const WaveLane* lane : level->RunningLanes(*wave)) {
      for (const BaseMonsterConfig* monster : lane->Monsters()) {
        // The first boss in lane order wins. A boss without an icon is passed over, and the search
        // goes on to the next.
        if (monster->IsBoss() && monster->Icon()) return monster->Icon();
      }
    }
    return _monsterSprite;
  }

  void HandleUnitDied(const UnitDiedEvent& event) {
    const auto total = static_cast<float>(_waveService->TotalMonsterCountInWave());
    // Deaths on other sides don't count, and a wave with no monsters would divide by zero below.
    if (event.Unit->Faction() != Faction::Monsters || total == 0.f) return;
    // With 20 monsters in the wave and 15 left, this is 1 - 15 / 20, so a quarter of the bar is
    // filled.
    const float gone = 1.f - static_cast<float>(_waveService->MonstersLeft()) / total;
    // Deaths can follow each other faster than one fill takes, so the newest replaces the running
    // tween and only one drives the bar.
    _fillAnimationTween.Kill();
    _fillAnimationTween = Tweens::Fill(*fillImage, gone, fillDuration).SetEase(fillEase);
  }

  void Fade(float alpha, float delay) {
    _fadeAnimationTween.Kill(true);
    _fadeAnimationTween = Tweens::Fade(*canvasGroup, alpha, fadeDuration).SetEase(fadeEase).SetDelay(delay);
  }

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> fillImage;
  Ref<Text> waveText;
  Ref<Image> monsterIcon;
  float fadeDuration = 0.3f;
  Ease fadeEase = Ease::Linear;
  float fadeOutDelay = 1.f;
  float fillDuration = 0.2f;
  Ease fillEase = Ease::Linear;

  Tween _fadeAnimationTween;
  Tween _fillAnimationTween;
  const Sprite* _monsterSprite = nullptr;
  InGameServiceField<WaveService> _waveService;

  FIELDS(Required(canvasGroup), Required(fillImage), waveText, monsterIcon, Within(fadeDuration, 0, 60), fadeEase,
         Within(fadeOutDelay, 0, 60), Within(fillDuration, 0, 60), fillEase)
};

/// The variables of the wave-complete text, which the code sets.
constexpr std::string_view MaxWaveVariable = "level.max_wave";
constexpr std::string_view CurrentWaveVariable = "level.current_wave";
RUN_AT_START(Localization::NoteVariableOfTheCode(MaxWaveVariable));
RUN_AT_START(Localization::NoteVariableOfTheCode(CurrentWaveVariable));

/// Announces the end of each wave. Its text reads the variables of the group "level".
class WaveCompleteMessageController final : public Component {
  void OnStart() override {
    SetVariable(MaxWaveVariable, InGameServiceField<WaveService>()->MaxWaveCount());
    // Scaled to nothing, the message stays invisible until its tweens first play.
    GetTransform().SetLocalScale(0.f);
  }

  void OnEnable() override {
    EventBus<WaveEndedEvent>::Register({this, &WaveCompleteMessageController::HandleWaveEnd});
  }

  void OnDisable() override {
    EventBus<WaveEndedEvent>::Deregister({this, &WaveCompleteMessageController::HandleWaveEnd});
  }

  void HandleWaveEnd(const WaveEndedEvent& event) {
    // Set before the tweens start, so that the message never appears with the number of an earlier
    // wave.
    SetVariable(CurrentWaveVariable, event.EndedWave->waveNr);
    // The tweens have already run for the previous wave, so they are restarted from the beginning.
    for (TweenAnimation* tween : tweens) tween->Restart();
  }

  static void SetVariable(std::string_view path, int value) {
    // A path that finds no integer variable is skipped without a warning, and the text then keeps
    // its old value.
    if (const auto variable = Localization::Globals().Find<IntVariable>(path)) variable->SetValue(value);
  }

  std::vector<Ref<TweenAnimation>> tweens;

  FIELDS(Distinct(tweens))
};

REGISTER_TYPE(InGameCanvasFadeController, NextWaveButton, WaveProgressBarController, WaveCompleteMessageController);
SLIDES_IN(NextWaveButton, buttonRectTransform, 0, visibleXPos, hiddenXPos);
// Each answers the waves' events on the HUD: a second would show and start them twice.
ONE_IN_A_SCENE(NextWaveButton);
ONE_IN_A_SCENE(WaveProgressBarController);
ONE_IN_A_SCENE(WaveCompleteMessageController);

}  // namespace ingame
