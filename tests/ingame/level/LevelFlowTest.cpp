/*
 * Plays one of the game's levels through its turning points: saving and resuming, dying, pausing,
 * and the offers that the hero walks up to. The tests drive it as a player would, by fighting,
 * tapping and moving the hero, and kill units directly where the timing matters. They then compare
 * the saved data, the open windows and the currencies. Most steps wait for a condition before
 * going on, because the next one relies on that state.
 */
#include "app/level/LevelConfig.h"
#include "app/level/LevelTesting.h"
#include "app/wallet/WalletExtensions.h"
#include "ingame/hero/HeroController.h"
#include "ingame/level/LevelDataManager.h"
#include "ingame/revive/ReviveService.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/time/TimeService.h"
#include "support/Inspection.h"

namespace ingame {
namespace {

/// On one of the game's own levels, which has a cart and a reward stand.
class LevelFlowTest : public LevelTest {
 protected:
  static constexpr int LevelIndex = 4;

  void SetUp() override {
    game.Boot();
    Start(GameModeId::Main, LevelIndex);
  }

  /// What a resume must bring back, a line for each thing.
  static std::multiset<std::string> Describe(const LevelDataContainer& state) {
    // A multiset ignores the order in which units are stored but still counts equal ones, such as
    // two units of the same kind with the same health. Positions are not compared.
    std::multiset<std::string> lines{fmt::format("wave {}, {} wood", state.waveNumber, state.woodAmount)};
    for (const auto& unit : state.units.list) lines.insert(fmt::format("{} with {} health", unit.unitId, unit.health));
    for (const auto& spot : state.buildingSpots.list) lines.insert("spot for " + spot.buildingToBuildUnitId);
    for (const auto& [name] : state.selectedWaveRewardsNames.list) lines.insert("picked " + name);
    for (const auto& [name] : state.offeredWaveRewardNames.list) lines.insert("offered " + name);
    return lines;
  }

  void PutHeroAt(Vec2 position) { units->TryGetHero()->GetTransform().SetPosition(position); }

  InGameServiceField<WoodService> wood;
  InGameServiceField<InGameUiService> ui;
  InGameServiceField<ReviveService> revive;
};

TEST_F(LevelFlowTest, EveryResumeBringsBackTheSameUnitsHealthWoodRewardsAndDrops) {
  const InGameServiceField<WaveRewardService> rewards;
  const InGameServiceField<RewardDropService> drops;
  // One raises the hero's health above its authored maximum, the other gives him a hinged unit.
  for (const char* name : {"stout-heart", "hammer"}) {
    rewards->OnPlayerSelectedOffer(*rewards->TryGetWaveRewardConfig(name));
  }
  // Comes after the rewards, so that the 90% is taken of the raised maximum.
  units->TryGetHero()->HealthController().SetHealthPercent(0.9f);
  for (const int wave : {1, 2}) ASSERT_TRUE(FightUntil([&] { return game.EventCount("WaveStartedEvent") == wave; }));
  // The save and both drop lists are copied before the first resume replaces the running level.
  // Without a save, value() throws and the test fails here.
  const LevelDataContainer saved = AppServiceField<LevelDataService>()->TryLoadLevelData().value();
  const RewardDrops generated = drops->GeneratedDrops();
  const RewardDrops gained = drops->GainedRewards();

  // The second round catches anything that a resume itself would lose or add, as it starts from
  // what the first one left behind.
  for (int resume = 0; resume < 2; ++resume) {
    Start(GameModeId::Main, LevelIndex);
    EXPECT_EQ(Describe(LevelDataManager::GenerateLevelData()), Describe(saved));
    EXPECT_EQ(drops->GeneratedDrops(), generated);
    EXPECT_EQ(drops->GainedRewards(), gained);
  }
}

// The hero's death leads to a delayed revive offer, and the town house falls within that delay.
// The level must then be lost for the later reason, with the pending offer withdrawn.
TEST_F(LevelFlowTest, ASecondDeathDuringTheReviveDelayLosesTheLevelAndCancelsTheOffer) {
  game.Wait(2.f);
  KillAll("Hero");
  ASSERT_TRUE(game.WaitFor([&] { return revive->IsPending(); }));
  KillAll("TownHouse");

  // The pause button is dead while the result is on its way.
  game.Tap("Pause");
  game.Until("Lost Window");
  // Leaves time for a late revive offer to appear. One modal window means that neither the offer
  // nor the pause window has joined the lost window, and the rewards must have been paid once.
  game.Wait(1.5f);
  EXPECT_EQ(LevelExtensions::LastStartedGameMode()->LevelFailReason(), "TownHouseDied");
  EXPECT_FALSE(revive->IsPending());
  EXPECT_EQ(ui->ActiveModalUiWindowCount(), 1);
  EXPECT_EQ(game.EventCount("GainedIngameRewardsEvent"), 1);
}

TEST_F(LevelFlowTest, AWaveThatStartsDuringTheReviveDelayIsNotSavedWithoutTheHero) {
  // Read while the hero is alive, since it is needed after his death to find him in the save.
  const std::string hero = units->TryGetHero()->BaseConfig().UnitId();
  ASSERT_TRUE(FightUntil([&] { return game.EventCount("WaveStartedEvent") == 1; }));
  ASSERT_TRUE(FightUntil([&] { return waves->IsCountDownActive(); }));
  waves->ShortcutWaveCountDown();
  // The hero has to die in the last half second of the countdown, so that the second wave starts
  // while his revive is still pending.
  ASSERT_TRUE(game.WaitFor([&] { return waves->CountDownSeconds() < 0.5f; }));
  KillAll("Hero");
  ASSERT_TRUE(game.WaitFor([&] { return game.EventCount("WaveStartedEvent") == 2; }));
  ASSERT_TRUE(revive->IsPending());

  // The save of the wave before stands, with the hero alive.
  const LevelDataContainer saved = AppServiceField<LevelDataService>()->TryLoadLevelData().value();
  EXPECT_EQ(saved.waveNumber, 1);
  EXPECT_TRUE(
      std::ranges::any_of(saved.units.list, [&](const auto& unit) { return unit.unitId == hero && unit.health > 0; }));
}

TEST_F(LevelFlowTest, APopupThatClosesUnderAModalWindowLeavesTheHudAway) {
  // The popup closes by itself while the pause window covers it. Its closing must not bring back
  // the HUD or the running clock, both of which have to wait for Resume.
  const auto isPopupOpen = [&] { return ui->IsPopupWindowActive(IngameWindowId::BuildTimeWindow); };
  ASSERT_TRUE(game.WaitFor(isPopupOpen));
  game.Tap("Pause", 2.f);
  ASSERT_TRUE(game.WaitFor([&] { return !isPopupOpen(); }));
  game.Wait(1.f);
  EXPECT_FALSE(playtest::FindVisible("HUD"));
  EXPECT_TRUE(TimeService::IsGamePaused());

  game.Tap("Resume");
  game.Until("HUD");
  EXPECT_FALSE(TimeService::IsGamePaused());
}

TEST_F(LevelFlowTest, TheCartGivesItsWoodForAVideoAndIsGone) {
  const int before = wood->CurrentResourceAmount();
  // The cart's place is taken from the level's first offer, and its panel opens for a hero who
  // stands there.
  PutHeroAt(LevelExtensions::LastStartedLevelConfig()->offersInLevel.at(0).spawnPosition);
  game.Tap("Panel/Accept", 5.f);
  EXPECT_TRUE(game.WaitFor([&] { return wood->CurrentResourceAmount() == before + 30; }));
  EXPECT_FALSE(playtest::FindVisible("Cart"));
}

TEST_F(LevelFlowTest, TheStandSellsARewardThatCanBeRerolledAndLeavesTheWaveAlone) {
  const InGameServiceField<WaveRewardService> rewards;
  const int price = rewards->BuyOfferSettings().buyOfferPriceList.at(0);
  // Exactly the price, so that a balance of zero shows that it was paid in full and once.
  wood->SetResourceAmount(price);
  // Makes sure that the reroll can be paid for. The balance to compare with is read later, after
  // this gain.
  WalletExtensions::GainCurrencyRequest("Diamonds", 100);
  PutHeroAt(Vec2(2.5f, 11.f));
  game.Until("Reward Window");
  EXPECT_EQ(wood->CurrentResourceAmount(), 0);

  const WaveRewards first = rewards->OffersToShow();
  const int diamonds = WalletExtensions::GetCurrencyAmount("Diamonds");
  game.Tap("Reroll", 2.f);
  game.Wait(1.f);
  EXPECT_NE(rewards->OffersToShow(), first);
  EXPECT_LT(WalletExtensions::GetCurrencyAmount("Diamonds"), diamonds);

  game.Tap("reward-card");
  game.UntilGone("Reward Window");
  EXPECT_EQ(rewards->PickedWaveRewardList().size(), 1u);
  // Buying at the stand adds a picked reward as the offers between waves do, but must not move the
  // level on to another wave.
  EXPECT_EQ(waves->CurrentWaveNr(), 1);
}

}  // namespace
}  // namespace ingame
