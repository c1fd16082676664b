/*
 * Plays levels in a booted game and checks what the game modes make of them: how a level ends,
 * which levels open, what a start costs and how an unfinished level is taken up again. A typical
 * test starts a level through the fixture, ends it by calling the mode or by killing units, then
 * reads the mode, the wallet or the event counts. Progress carries over from one start to the next
 * within a test, so the order of the plays matters.
 */
#include "LevelTesting.h"
#include "app/level/LevelDataService.h"
#include "app/level/MultiProgressGameMode.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/Events.h"
#include "engine/storage/Store.h"
#include "ingame/units/UnitHealthController.h"
#include "support/Testing.h"

namespace ingame {
namespace {

using GameModeTest = LevelTest;

int Diamonds() { return WalletExtensions::GetCurrencyAmount("Diamonds"); }

TEST_F(GameModeTest, OnlyTheFirstEndOfALevelCounts) {
  IGameMode& mode = Start(GameModeId::Main, 0);
  // Starting a level raises events of its own; forgetting them here lets the counts below cover
  // the ending alone.
  game.ForgetEvents();
  mode.LevelWon();
  mode.AbortLevel();
  mode.LevelFail("HeroDied");
  mode.LevelWon();

  EXPECT_EQ(mode.LastStartedLevelState(), LevelState::LevelWon);
  EXPECT_EQ(mode.LastStartedLevelCompletedWaveCount(), 2);
  EXPECT_EQ(game.EventCount("LevelStateChangedEvent"), 1);
  EXPECT_EQ(game.EventCount("ProgressLevelEvent"), 1);
  EXPECT_EQ(game.EventCount("InGameUiWindowRequestEvent"), 0);
}

TEST_F(GameModeTest, OnlyWinningTheNewestLevelOpensTheNext) {
  IGameMode& mode = Start(GameModeId::Main, 0);
  EXPECT_FALSE(mode.IsReplay());
  KillAll("TownHouse");
  EXPECT_EQ(mode.LevelFailReason(), "TownHouseDied");
  EXPECT_EQ(mode.GetLastStartedLevelAttempts(), 1);
  EXPECT_EQ(mode.ProgressLevelIndex(), 0);

  // The first win opens level 1. The second is a win of a level already beaten, so the list must
  // stay {0, 1} and not grow to {0, 1, 2}.
  for (int play = 0; play < 2; ++play) {
    Start(GameModeId::Main, 0).LevelWon();
    EXPECT_EQ(mode.PlayableLevelIndexes(), (std::vector{0, 1}));
  }
  Start(GameModeId::Main, 3).LevelWon();
  EXPECT_EQ(mode.ProgressLevelIndex(), 3);
}

TEST_F(GameModeTest, AStartIsPaidOnceAndARefusedOneNotAtAll) {
  // The wallet is filled first, so that a refusal below cannot come from a lack of diamonds.
  WalletExtensions::GainCurrencyRequest("Diamonds", 50);
  const int before = Diamonds();
  for (const int index : {-1, 1}) levels->TryPayForLevelThenStart(GameModeId::Main, index, 0.f);
  levels->TryPayForLevelThenStart(GameModeId::Events, 0, 0.f);
  EXPECT_EQ(Diamonds(), before);

  // The taps fall at 0, 0.1, 0.2 and 0.3 seconds, so the last one comes later than 0.25 seconds
  // after the first. All four together may take the price of 5 once and start one level.
  for (int tap = 0; tap < 4; ++tap) {
    levels->TryPayForLevelThenStart(GameModeId::Main, 0, 0.25f);
    game.Wait(0.1f);
  }
  game.Wait(2.f);
  EXPECT_EQ(Diamonds(), before - 5);
  EXPECT_EQ(game.EventCount("PlayLevelEvent"), 1);
}

TEST_F(GameModeTest, AFollowUpLevelStartsOnceTheFirstIsLeft) {
  IGameMode& mode = Start(GameModeId::Main, 2);
  mode.LevelWon();
  game.Wait(2.f);
  EXPECT_EQ(mode.LastStartedLevelIndex(), 2);

  levels->ExitLevel();
  ASSERT_TRUE(game.WaitFor([] { return Scenes::Find("Metagame Scene") != nullptr; }));
  // The follow-up waits for this event, not just for the scene, so the test raises it by hand once
  // the scene is there.
  EventBus<MetaGameStartedEvent>::Raise();
  ASSERT_TRUE(game.WaitFor([&] { return mode.LastStartedLevelState() == LevelState::Playing; }));
  EXPECT_EQ(mode.LastStartedLevelIndex(), 0);
  EXPECT_FALSE(Scenes::Find("Metagame Scene"));
}

TEST_F(GameModeTest, DailySlotsRotateAfterAWinAndOnANewDay) {
  auto& mode = *levels->TryGetGameMode<MultiProgressGameMode>(GameModeId::Events);
  mode.TryUnlock();
  EXPECT_EQ(mode.PlayableLevelIndexes(), (std::vector{3, 0, 1}));
  EXPECT_EQ(mode.GetExpiration(), DateTime(2026, 1, 6));

  // With no diamonds left, a start cost that is still paid cannot have been paid in diamonds.
  WalletExtensions::SpendCurrencyRequest("Diamonds", Diamonds());
  EXPECT_FALSE(mode.TryPayStartCost(-1));
  EXPECT_TRUE(mode.TryPayStartCost(1));
  Start(GameModeId::Events, 0);
  EXPECT_FALSE(mode.TryPayStartCost(1));
  mode.LevelWon();
  // Only the slot of the level just won changes: 0 gives way to 2, while 3 and 1 keep their
  // places.
  EXPECT_EQ(mode.PlayableLevelIndexes(), (std::vector{3, 2, 1}));
  EXPECT_TRUE(mode.TryPayStartCost(1));

  // Marked as seen first, so that the flag turning false again can only come from the new day. The
  // clock jumps past the expiry of 6 January while the game is out of focus.
  mode.SetNotificationSeen();
  game.SetFocus(false);
  Clock::Simulate(DateTime(2026, 1, 6, 12));
  game.SetFocus(true);
  ASSERT_TRUE(game.WaitFor([&] { return !mode.NotificationSeen(); }, 70.f));
  EXPECT_EQ(mode.PlayableLevelIndexes(), (std::vector{3, 0, 1}));
}

TEST_F(GameModeTest, AnUnfinishedLevelIsResumedByThatLevelAlone) {
  const AppServiceField<LevelDataService> saves;
  // Looks the unit up on each call, so that every check reads the town house of the level then
  // running.
  const auto townHouse = [&] { return units->TryGetAnyUnitByCategoryId("TownHouse"); };
  Start(GameModeId::Main, 1);
  townHouse()->TakeDamage({7, false, nullptr});
  ASSERT_TRUE(FightUntil([&] { return game.EventCount("WaveStartedEvent") == 2; }));
  // Read after the fight, so it includes any damage taken since the first hit of 7.
  const int health = townHouse()->HealthController().CurrentHealth();

  // Playing another level in between must neither pick up the saved wave nor use up the record of
  // level 1.
  Start(GameModeId::Main, 0);
  EXPECT_EQ(waves->CurrentWaveNr(), 1);

  ASSERT_TRUE(saves->CanResumeLevel());
  saves->OnResumeAccepted();
  IGameMode& mode = Start(GameModeId::Main, 1);
  EXPECT_EQ(waves->CurrentWaveNr(), 2);
  EXPECT_EQ(waves->CompletedWaveCount(), 1);
  EXPECT_EQ(townHouse()->HealthController().CurrentHealth(), health);
  EXPECT_EQ(units->AllActiveBuildingSpots().size(), 1u);

  mode.AbortLevel();
  EXPECT_FALSE(saves->CanResumeLevel());
  Start(GameModeId::Main, 1);
  game.Wait(4.f);
  EXPECT_EQ(saves->TryLoadLevelData().value().resumeCount, 0);
}

TEST_F(GameModeTest, ARecordThatCannotBeResumedIsDeleted) {
  for (const char* record :
       {"{ damaged", R"({"gameMode": 1, "waveNumber": 3})", R"({"gameMode": 1, "levelIndex": 9, "waveNumber": 1})",
        R"({"gameMode": 1, "waveNumber": 1, "resumeCount": 99})",
        R"({"gameMode": 1, "levelIndex": 2, "waveNumber": 1})"}) {
    SaveService::Save("UnfinishedLevel_Level_Data", record);
    // Asking is enough to delete: once the answer is false, the stored record is gone as well.
    EXPECT_FALSE(AppServiceField<LevelDataService>()->CanResumeLevel()) << record;
    EXPECT_FALSE(Store::Has("UnfinishedLevel_Level_Data")) << record;
  }
  test::TakeErrors();
}

}  // namespace
}  // namespace ingame
