/*
 * Plays the choice of wave rewards in a running level, both through the reward window and through
 * the selection handler that picks without it. Window tests open a screen, take an offer and wait
 * for the list of picked rewards to grow; handler tests reset first and then compare offers with
 * picks. Picks last for one level, so some tests fail the level and start it again to see what
 * remains.
 */
#include "app/level/LevelTesting.h"
#include "ingame/hero/HeroController.h"
#include "ingame/ui/Events.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/time/TimeService.h"

namespace ingame {
namespace {

class WaveRewardTest : public LevelTest {
 protected:
  void SetUp() override {
    game.Boot();
    Start(GameModeId::Main, 4);
  }

  void ShowScreen() {
    // The request is refused while another screen is up, so callers have to let the previous one
    // close first.
    ASSERT_TRUE(rewards->TryShowWaveRewardsScreen());
    game.Until("Reward Window");
  }

  void Pick() {
    // Tries again on every poll until the list is longer than before, since one attempt may come
    // before the window accepts a choice. Comparing with the earlier size makes it work for any
    // number of previous picks.
    const std::size_t before = rewards->PickedWaveRewardList().size();
    ASSERT_TRUE(game.WaitFor([&] {
      playtest::TakeOfferedReward(game);
      return rewards->PickedWaveRewardList().size() > before;
    }));
  }

  InGameServiceField<WaveRewardService> rewards;
};

TEST_F(WaveRewardTest, OffersAreDistinctAndLevelsComeInOrderHoweverManyAreTaken) {
  for (int screen = 0; screen < 40; ++screen) {
    ShowScreen();
    const WaveRewards offers = rewards->OffersToShow();
    // A set drops duplicates, so a size of 3 means that three different rewards are offered.
    ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
    for (const WaveRewardConfig* offer : offers) {
      // Only second levels are checked. The last character of the name is swapped for a 1 to find
      // the first level, which must have been picked already, while the second must not have been.
      if (!offer->Name().ends_with("-2")) continue;
      const std::string first = offer->Name().substr(0, offer->Name().size() - 1) + "1";
      EXPECT_TRUE(Contains(rewards->PickedWaveRewardList(), rewards->TryGetWaveRewardConfig(first))) << offer->Name();
      EXPECT_FALSE(Contains(rewards->PickedWaveRewardList(), offer)) << offer->Name();
    }
    Pick();
    // The next round asks for a new screen at once, which would be refused while this one is still
    // active.
    ASSERT_TRUE(game.WaitFor([&] { return !rewards->IsOfferScreenActive(); }));
    KillAll("Monster");
  }
}

TEST_F(WaveRewardTest, AScreenAskedForDuringAnotherFollowsItAndTheGameThenGoesOn) {
  ShowScreen();
  EXPECT_FALSE(rewards->TryShowWaveRewardsScreen());
  // Unlike the direct call above, a request through the event bus is kept and shown after the
  // current screen, hence the second Pick.
  EventBus<InGameUiWindowRequestEvent>::Raise({IngameWindowId::WaveRewardWindow});
  Pick();
  game.Wait(1.f);
  Pick();
  game.Wait(2.f);

  EXPECT_EQ(rewards->PickedWaveRewardList().size(), 2u);
  EXPECT_FALSE(TimeService::IsGamePaused());
}

TEST_F(WaveRewardTest, TheTuningHelpersPickOnlyWhatIsOfferedAndCountTheAttempts) {
  WaveRewardSelectionHandler& handler = rewards->SelectionHandler();
  handler.ResetTest();
  const WaveRewards first = rewards->OffersToShow();
  // Searches all rewards for one outside the current offers; the assertion after it guards the
  // dereference below.
  const auto notOffered = std::ranges::find_if(rewards->AllWaveRewards(), [&](auto* r) { return !Contains(first, r); });
  ASSERT_NE(notOffered, rewards->AllWaveRewards().end());

  handler.Select(**notOffered);
  EXPECT_TRUE(rewards->PickedWaveRewardList().empty());
  EXPECT_EQ(rewards->OffersToShow(), first);

  handler.Select(*first.front());
  // The offers are copied before the random pick, because a pick replaces them and the check needs
  // the ones it chose from.
  const WaveRewards second = rewards->OffersToShow();
  handler.SelectRandomOffer();
  ASSERT_EQ(rewards->PickedWaveRewardList().size(), 2u);
  EXPECT_EQ(rewards->PickedWaveRewardList().front(), first.front());
  EXPECT_TRUE(Contains(second, rewards->PickedWaveRewardList().back()));

  handler.ResetTest();
  EXPECT_TRUE(rewards->PickedWaveRewardList().empty());
  for (const WaveRewardConfig* shown : rewards->OfferedConfigs()) {
    EXPECT_TRUE(Contains(rewards->OffersToShow(), shown)) << shown->Name();
  }

  EXPECT_EQ(WaveRewardSelectionHandler::CalculateLevelTryCount(), 0);
  LevelExtensions::LastStartedGameMode()->LevelFail("HeroDied");
  Start(GameModeId::Main, 4);
  // The count covers earlier attempts at the level and not the one just started: 0 on the first
  // start, 1 after a failure and a restart.
  EXPECT_EQ(WaveRewardSelectionHandler::CalculateLevelTryCount(), 1);
}

TEST_F(WaveRewardTest, APickLastsForItsLevelOnly) {
  const int damage = units->TryGetHero()->Config().CurrentDamage();
  rewards->OnPlayerSelectedOffer(*rewards->TryGetWaveRewardConfig("sharp-arrows-1"));
  EXPECT_GT(units->TryGetHero()->Config().CurrentDamage(), damage);

  LevelExtensions::LastStartedGameMode()->LevelFail("HeroDied");
  Start(GameModeId::Main, 4);
  // The hero is looked up again after the restart, because the new level has its own.
  EXPECT_EQ(units->TryGetHero()->Config().CurrentDamage(), damage);
}

// No game is booted here, so the count has to cope with there being no level at all and return 0.
TEST(WaveRewardSelectionHandler, CountsNoAttemptsBeforeAnyLevelWasStarted) {
  EXPECT_EQ(WaveRewardSelectionHandler::CalculateLevelTryCount(), 0);
}

}  // namespace
}  // namespace ingame
