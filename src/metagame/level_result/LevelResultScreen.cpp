#include "metagame/level_result/LevelResultScreen.h"

#include "app/level/LevelExtensions.h"
#include "engine/tween/Tweens.h"

namespace metagame {

REGISTER_TYPE(LevelResultScreen);

namespace {

struct LevelGains {
  int waveCount = 0;
  int coins = 0;
  std::vector<GainTileData> exceptCoins;
};

LevelGains GainsOfLastLevel() {
  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  if (!mode) return {};
  return {.waveCount = mode->LastStartedLevelCompletedWaveCount()};
}

}  // namespace

void LevelResultScreen::OnOpen(const IWindowData&) {
  _screenSequence.Kill(/*complete=*/true);
  const LevelGains gains = GainsOfLastLevel();
  waveCoinPanelController->Init(gains.waveCount, gains.coins);
  rewardDropPanelController->Init(gains.exceptCoins);
  rewardDropPanelController->SetActive(!gains.exceptCoins.empty());
  skipAnimationButton->SetOnClick({this, &LevelResultScreen::SkipAnimation});
}

void LevelResultScreen::OnOpened() {
  _screenSequence = Tweens::Sequence().AppendInterval(0.3f);
  _screenSequence.AppendCallback({this, [this] { skipAnimationButton->SetActive(true); }});
  if (rewardDropPanelController->IsLive()) _screenSequence.Append(rewardDropPanelController->AnimateInSq());
  _screenSequence.Append(waveCoinPanelController->AnimateInSq())
      .Append(ResultScreenPanelController::PopIn(GetCloseButtonController()->GetTransform()))
      .Append(ResultScreenPanelController::PopIn(*doubleCoinButton))
      .OnComplete({this, &LevelResultScreen::OnComplete});
}

void LevelResultScreen::OnClose() {
  _screenSequence.Kill();
  waveCoinPanelController->ReleaseCoins();
}

void LevelResultScreen::OnComplete() {
  skipAnimationButton->SetActive(false);
  ForceUpdateLayoutRebuild();
}

// Completing a sequence leaves out its callbacks, and the release of the coins is one of them.
void LevelResultScreen::SkipAnimation() {
  _screenSequence.Complete();
  waveCoinPanelController->ReleaseCoins();
}

}  // namespace metagame
