/*
 * Presents the gains of the last started game mode and plays them in as one tween sequence. OnOpen
 * fills the panels while nothing moves yet, and OnOpened builds the sequence from what they hold.
 * It can end by itself, by a skip or by closing; the latter two release the coins directly, since
 * they may come before the sequence has done so.
 */
#include "metagame/level_result/LevelResultScreen.h"

#include "app/ids/ValueContainers.h"
#include "app/level/LevelExtensions.h"
#include "app/reward_drops/RewardDropInstruction.h"
#include "app/wallet/Currencies.h"
#include "engine/tween/Tweens.h"

namespace metagame {

REGISTER_TYPE(LevelResultScreen);

namespace {

/// What the last level paid: its waves, its coins, and the rest as tiles.
struct LevelGains {
  int waveCount = 0;
  int coins = 0;
  std::vector<GainTileData> exceptCoins;
};

LevelGains GainsOfLastLevel() {
  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  // With no mode the counts are zero and the list is empty, which also hides the drops panel.
  if (!mode) return {};

  int coins = 0;
  RewardDrops others;
  for (const RewardDropData& drop : mode->GainedRewards()) {
    if (drop.Id != CurrencyTypes::Coins) {
      others.push_back(drop);
    } else if (drop.Tag == RewardTag::WaveCoins) {
      coins = SaturatingAdd(coins, drop.Amount);
    }
  }
  return {mode->LastStartedLevelCompletedWaveCount(), coins, GainTileExtensions::ToGainTileData(others)};
}

}  // namespace

void LevelResultScreen::OnOpen(const IWindowData&) {
  // A sequence left from an earlier opening is brought to its end before the panels are filled
  // anew.
  _screenSequence.Kill(/*complete=*/true);
  const LevelGains gains = GainsOfLastLevel();
  waveCoinPanelController->Init(gains.waveCount, gains.coins);
  rewardDropPanelController->Init(gains.exceptCoins);
  // OnOpened appends the panel's animation only if the panel is live, so an empty list costs no
  // time in the sequence.
  rewardDropPanelController->SetActive(!gains.exceptCoins.empty());
  skipAnimationButton->SetOnClick({this, &LevelResultScreen::SkipAnimation});
}

void LevelResultScreen::OnOpened() {
  _screenSequence = Tweens::Sequence().AppendInterval(0.3f);
  // The skip button appears only after the first 0.3 seconds, and OnComplete hides it again.
  _screenSequence.AppendCallback({this, [this] { skipAnimationButton->SetActive(true); }});
  if (rewardDropPanelController->IsLive()) _screenSequence.Append(rewardDropPanelController->AnimateInSq());
  _screenSequence.Append(waveCoinPanelController->AnimateInSq())
      .Append(ResultScreenPanelController::PopIn(GetCloseButtonController()->GetTransform()))
      .Append(ResultScreenPanelController::PopIn(*doubleCoinButton))
      .OnComplete({this, &LevelResultScreen::OnComplete});
}

void LevelResultScreen::OnClose() {
  _screenSequence.Kill();
  // After a skip this is a second release, so ReleaseCoins must bear being called twice.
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
