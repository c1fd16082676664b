#include "app/level/LevelService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ingame/ui/BaseInGameUiWindow.h"
#include "ingame/waves/WaveService.h"

namespace ingame {
namespace {

/// The states that the windows play on their animators.
constexpr char BuildingState[] = "building";
constexpr char WonState[] = "won";

}  // namespace

/// Tells the player that it is time to build, and goes by itself.
class BuildTimeWindow final : public BaseInGameUiWindow {
  static constexpr float AnimationLength = 5.1f;

  IngameWindowId Id() const override { return IngameWindowId::BuildTimeWindow; }

  void OnShowComplete() override {
    animator->SetTrigger(BuildingState);
    Tweens::DelayedCall(AnimationLength, {this, &BuildTimeWindow::Hide}).Unscaled();
  }

  Ref<Animator> animator;

  FIELDS_WITH(BaseInGameUiWindow, Required(animator))
};

/// The last window of a level. It leaves for the meta game on a tap, or by itself after a while.
class LevelResultWindow : public BaseInGameUiWindow {
 protected:
  explicit LevelResultWindow(float defaultDuration) : autoContinueDuration(defaultDuration) {}

  void Initialize() override {
    BaseInGameUiWindow::Initialize();
    continueButtonController->SetOnClick({this, &LevelResultWindow::OnContinueButtonClick});
  }

  void Show() override {
    BaseInGameUiWindow::Show();
    _autoContinueTween =
        Tweens::DelayedCall(autoContinueDuration, {this, &LevelResultWindow::OnContinueButtonClick}).Unscaled();
  }

  AppServiceField<LevelService> _levelService;

 private:
  void OnContinueButtonClick() {
    _autoContinueTween.Kill();
    _levelService->ExitLevel();
  }

  Ref<ButtonController> continueButtonController;
  float autoContinueDuration;

  Tween _autoContinueTween;

  FIELDS_WITH(BaseInGameUiWindow, Required(continueButtonController), Within(autoContinueDuration, 0, 60))
};

/// Celebrates a won level.
class LevelWonWindow final : public LevelResultWindow {
 public:
  LevelWonWindow() : LevelResultWindow(3.f) {}

 private:
  IngameWindowId Id() const override { return IngameWindowId::InGameLevelWonWindow; }

  void Show() override {
    LevelResultWindow::Show();
    animator->SetTrigger(WonState);
  }

  Ref<Animator> animator;

  FIELDS_WITH(LevelResultWindow, Required(animator))
};

/// What the lost window says, and whether it shows the fallen hero, for one reason of failing.
struct LevelFailedWindowVisualSettings {
  app::FailReasonName levelFailReason;
  LocalizedString localizedString;
  bool showHeroDiedObject = false;

  FIELDS(levelFailReason, localizedString, showHeroDiedObject)
};

/// Says why the level was lost, and how far the player came.
class LevelFailWindow final : public LevelResultWindow {
 public:
  LevelFailWindow() : LevelResultWindow(4.f) {}

 private:
  IngameWindowId Id() const override { return IngameWindowId::InGameLevelLostWindow; }

  void Show() override {
    const int completed = _waveService->CompletedWaveCount();
    fillImage->SetFillAmount(0.f);
    completedWaveText->SetText(fmt::format("{} {}/{}", completedWavesTextSuffixLocalizedString.Resolve(), completed,
                                           _levelService->GetTotalWaveCount()));

    const float percent = ShareOfWaves(completed) * 100.f;
    const float betterThan = std::clamp(Random::Range(percent - 1.f, percent + 1.f), 0.5f, 99.3f);
    betterThanPlayersText->SetText(betterThanLocalizedString.With(fmt::format(" {:.1f}", betterThan)));

    clickToContinueText->SetActive(true);
    ApplyVisualSettings(_levelService->LastStartedGameMode()->LevelFailReason());
    LevelResultWindow::Show();
  }

  /// The wave that was being played counts too.
  void OnShowComplete() override {
    const float reached = Clamp01(ShareOfWaves(_waveService->CompletedWaveCount() + 1));
    Tweens::Fill(*fillImage, reached, fillDuration).SetEase(fillEase).Unscaled();
  }

  float ShareOfWaves(int count) const {
    return static_cast<float>(count) / static_cast<float>(std::max(_levelService->GetTotalWaveCount(), 1));
  }

  void ApplyVisualSettings(const std::string& reason) {
    const LevelFailedWindowVisualSettings* look = nullptr;
    for (const LevelFailedWindowVisualSettings& settings : allLevelFailedWindowVisualSettings) {
      if (settings.levelFailReason == reason) look = &settings;
    }
    if (look) subTitle->Show(look->localizedString);
    subTitle->SetActive(look != nullptr);
    heroDiedObject->SetActive(look && look->showHeroDiedObject);
    townHouseDestroyedObject->SetActive(look && !look->showHeroDiedObject);
  }

  Ref<Text> completedWaveText;
  Ref<Text> betterThanPlayersText;
  Ref<TextController> subTitle;
  Ref<Image> fillImage;
  Ref<GameObject> clickToContinueText;  ///< Shown once the window goes on by itself, as a tap would.
  PositionalText<0> completedWavesTextSuffixLocalizedString;
  PositionalText<1, 1> betterThanLocalizedString;
  Ref<GameObject> heroDiedObject;
  Ref<GameObject> townHouseDestroyedObject;
  std::vector<LevelFailedWindowVisualSettings> allLevelFailedWindowVisualSettings;
  float fillDuration = 0.f;
  Ease fillEase = Ease::OutQuad;

  InGameServiceField<WaveService> _waveService;

  FIELDS_WITH(LevelResultWindow, Required(completedWaveText), Required(betterThanPlayersText), Required(subTitle),
              Required(fillImage), Required(clickToContinueText), completedWavesTextSuffixLocalizedString,
              betterThanLocalizedString, Required(heroDiedObject), Required(townHouseDestroyedObject),
              Distinct(allLevelFailedWindowVisualSettings, "levelFailReason"), Within(fillDuration, 0, 60), fillEase)
};

REGISTER_TYPE(BuildTimeWindow, LevelWonWindow, LevelFailWindow);
// The level opens each of its windows by its id, from the level UI's list.
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Build Time Window", BuildTimeWindow);
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Won Window", LevelWonWindow);
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Lost Window", LevelFailWindow);
ANIMATOR_PLAYS(BuildTimeWindow, animator, BuildingState);
ANIMATOR_PLAYS(LevelWonWindow, animator, WonState);

}  // namespace ingame
