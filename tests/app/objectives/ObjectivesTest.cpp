/*
 * Checks how objectives count, pay out and survive a restart inside a booted game. A group starts
 * counting when it is initialized; events raised on the bus, or real kills in a level, then move
 * its objectives forward, and claims take them to the next step. Disposing a group and
 * initializing it again stands in for a restart, so what is read afterwards is what the group
 * kept. Some tests build their own small group, others use groups the game has loaded.
 */
#include "app/gainables/Events.h"
#include "app/items/Events.h"
#include "app/objectives/AppObjectiveService.h"
#include "app/objectives/Events.h"
#include "app/services/ServiceField.h"
#include "sdk/time/TimeService.h"
#include "support/Battlefield.h"
#include "support/Harness.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace app {
namespace {

class Objectives : public testing::Test {
 protected:
  void SetUp() override {
    Assets::MountDefault();
    game.Boot({});
    playtest::SkipFirstSession(game);
  }

  /// A running group of one chain.
  static IObjectiveGroup& StartChain(const std::string& members) {
    // The members are pasted in after the type, so they must be bare JSON fields without braces
    // around them.
    auto& group = test::MakeAsset<ObjectiveGroup>(
        R"({"type": "ObjectiveGroup", "id": "Trial", "objectives": [{"type": "ChainedObjective", )" + members + "}]}");
    group.Initialize(nullptr, nullptr);
    return group;
  }

  // Returns a copy taken at this moment, so it has to be asked for again after every event or
  // claim. Claiming through the copy still acts on the group itself.
  static ObjectiveData First(const IObjectiveGroup& group) { return group.GetObjectiveData().front(); }

  static ObjectiveData AfterRestart(IObjectiveGroup& group) {
    group.Dispose();
    group.Initialize(nullptr, nullptr);
    return First(group);
  }

  playtest::Harness game;
};

TEST_F(Objectives, AChainKeepsWhatItsOwnRewardMadeItCount) {
  // The reward of the first step is made of the same points that the chain counts, so a claim
  // feeds the chain again.
  auto& group = StartChain(R"("requirement": {"type": "GainObjectivePointsRequirement", "objectivePointsId": "Trial"},
      "chain": [{"count": 10, "rewards": [{"type": "ObjectivePoints", "idName": "Trial", "amount": 5}]}, {"count": 50}])");
  EventBus<GainObjectivePointsEvent>::Raise({"Other", 99});
  EventBus<GainObjectivePointsEvent>::Raise({"Trial", 10});

  First(group).ClaimRewards();
  // The second claim must pay nothing, as the next step needs 50 and the count is only 15.
  First(group).ClaimRewards();

  const ObjectiveData data = AfterRestart(group);
  // 10 points from the event and 5 from the chain's own reward; the 99 points for "Other" do not
  // count.
  EXPECT_EQ(data.CurrentCount, 15);
  EXPECT_EQ(data.ClaimedRewards, 1);
  EXPECT_EQ(data.State, ObjectiveState::Active);
}

TEST_F(Objectives, ALoopingChainPaysItsLastStepTwiceAndNeverStartsOver) {
  auto& group = StartChain(R"("requirement": {"type": "GainObjectivePointsRequirement", "objectivePointsId": "Trial"},
      "loopLastRequirement": true, "chain": [{"count": 1}, {"count": 10}])");
  EventBus<GainObjectivePointsEvent>::Raise({"Trial", 3000});

  // The steps fall due at 1, 10, 10 again, 20, 30 and so on up to 3000, which makes 1 + 1 + 300 =
  // 302 claims. The other 98 find the next step, at 3010, out of reach and change nothing.
  for (int claim = 0; claim < 400; ++claim) First(group).ClaimRewards();

  const ObjectiveData data = AfterRestart(group);
  EXPECT_EQ(data.ClaimedRewards, 302);
  EXPECT_EQ(data.CurrentRequirement, 3010);
}

TEST_F(Objectives, TheSignalOfAFusionIsNoItem) {
  auto& group =
      StartChain(R"("requirement": {"type": "GainItemRequirement", "rarityValue": 0}, "chain": [{"count": 5}])");

  // The event without an item must leave the count alone, even though the requirement asks for no
  // more than rarity 0.
  EventBus<GainedItemEvent>::Raise({});
  EXPECT_EQ(First(group).CurrentCount, 0);

  EventBus<GainItemEventRequest>::Raise({{"Hunter_Bow", 0, 3}});
  // One request for three items counts as 3: the amount matters, not the number of events.
  EXPECT_EQ(First(group).CurrentCount, 3);
}

TEST_F(Objectives, ALoginDayThatListensThroughSeveralMidnightsCountsOnce) {
  auto& logins = *AppServiceField<AppObjectiveService>()->GetObjectiveGroup("Test Login");
  First(logins).ClaimRewards();

  // The clock is not moved, so the three midnights and the login after them all belong to one date
  // and may add only one to the second day.
  for (int night = 0; night < 3; ++night) EventBus<NewDayEvent>::Raise({TimeService::GetUtcTime().Date()});
  EventBus<LogInEvent>::Raise();

  const auto days = logins.GetObjectiveData();
  EXPECT_EQ(days[0].State, ObjectiveState::Completed);
  EXPECT_EQ(days[1].CurrentCount, 1);
  EXPECT_EQ(days[2].State, ObjectiveState::Initialized);
}

TEST_F(Objectives, EveryMonsterKilledCountsOnceAndNoOtherDeathDoes) {
  playtest::StartLevel(game, GameModeId::Main, 0);
  const auto& goblin = playtest::UnitConfigOf("Goblin Melee");
  // Two crowds, 3 + 2 = 5, show that the count adds up across separate kills. The waits give the
  // deaths time to be reported.
  for (const int crowd : {3, 2}) {
    for (int i = 0; i < crowd; ++i) playtest::SpawnMonster(goblin, {static_cast<float>(i), 8.f});
    ASSERT_EQ(playtest::KillAll("Monster"), crowd);
    game.Wait(2.f);
  }
  // A death that is not a monster's; the counts below must still be 5.
  ASSERT_EQ(playtest::KillAll("Hero"), 1);
  game.Wait(2.f);

  for (const char* id : {"Test Daily", "Test Weekly", "Achievments"}) {
    auto& group = *AppServiceField<AppObjectiveService>()->GetObjectiveGroup(id);
    // Called for its effect only: the counts checked next are those the group has after a restart.
    AfterRestart(group);
    const auto objectives = group.GetObjectiveData();
    // The result points into the local list, which therefore has to outlive the checks.
    const auto kills = std::ranges::find(objectives, "KillEnemies", &ObjectiveData::RequirementName);
    ASSERT_NE(kills, objectives.end()) << id;
    EXPECT_EQ(kills->CurrentCount, 5) << id;
  }
}

TEST_F(Objectives, AGroupClaimsByIdOnlyWhatItHasInitialized) {
  auto& group = test::MakeAsset<ObjectiveGroup>(R"({"type": "ObjectiveGroup", "id": "Trial", "objectives": [
      {"type": "Objective", "requirement": {"type": "GainObjectivePointsRequirement", "objectivePointsId": "Trial"},
       "currentRequirementData": {"count": 5}}]})");
  const std::string id = group.Objectives().front()->Id();
  int initializations = 0;
  const auto onInitialized = Callback<>::Unowned([&initializations] { ++initializations; });

  group.Initialize(onInitialized, nullptr);
  EventBus<GainObjectivePointsEvent>::Raise({"Trial", 5});
  // The objective has its 5 points by now, so only the disposal can be the reason why the claim by
  // id pays nothing.
  group.Dispose();
  group.GainReward(id);
  EXPECT_EQ(First(group).ClaimedRewards, 0);

  group.Initialize(onInitialized, nullptr);
  // An id the group does not know changes nothing. The reward still waiting shows that the 5
  // points outlasted the disposal.
  group.GainReward("WInLevel");
  EXPECT_EQ(First(group).State, ObjectiveState::CanCollectRewards);
  group.GainReward(*group.Objectives().front());
  EXPECT_EQ(First(group).State, ObjectiveState::Completed);
  EXPECT_EQ(initializations, 2);
}

TEST_F(Objectives, ATimedGroupThatStartsOverIsFoundAgain) {
  auto& group = test::MakeAsset<TimedObjectiveGroup>(R"({"type": "TimedObjectiveGroup", "id": "Trial",
      "retention": 1, "objectives": [{"type": "Objective", "currentRequirementData": {"count": 5},
      "requirement": {"type": "GainObjectivePointsRequirement", "objectivePointsId": "Trial"}}]})");
  int initializations = 0;
  group.Initialize(Callback<>::Unowned([&initializations] { ++initializations; }), nullptr);
  EventBus<GainObjectivePointsEvent>::Raise({"Trial", 3});
  // Each call moves one day further, as the lambda keeps its own date. The clock is set to noon of
  // the new day before the event goes out, so a handler that asks for the time finds the day it
  // was told about.
  auto nextDay = [day = TimeService::GetUtcTime().Date()]() mutable {
    day = day + std::chrono::days(1);
    Clock::Simulate(day + std::chrono::hours(12));
    EventBus<NewDayEvent>::Raise({day});
  };

  nextDay();
  // Once for the call above and once for the group starting over by itself, which also sets the
  // count of 3 back to 0.
  EXPECT_EQ(initializations, 2);
  EXPECT_EQ(group.InitializedObjectives().size(), 1u);
  EXPECT_EQ(First(group).CurrentCount, 0);

  // A disposed group must no longer react to a new day, or it would come back to life unasked.
  group.Dispose();
  nextDay();
  EXPECT_EQ(initializations, 2);
  EXPECT_TRUE(group.InitializedObjectives().empty());
}

// Default data has a threshold of 0, by which no count can be divided, so full progress is the
// agreed answer.
TEST(ObjectiveData, AThresholdOfZeroIsFullProgress) { EXPECT_EQ(ObjectiveData{}.Progress(), 1.f); }

}  // namespace
}  // namespace app
