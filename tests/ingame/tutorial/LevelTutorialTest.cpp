/*
 * Runs tutorial, highlight and objective behaviour inside a booted game with the first main level
 * started. Tests build a one-step tutorial from JSON or raise bus events directly, let the game
 * run for a moment, then read the result from visible objects or from the harness's event counts.
 * The fixture clears those counts after the level has started, so they cover only what a test
 * causes.
 */
#include <gtest/gtest.h>

#include "ingame/objectives/ObjectiveService.h"
#include "ingame/tutorial/Events.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "ingame/waves/WaveService.h"
#include "support/Battlefield.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace ingame {
namespace {

class LevelTutorialTest : public testing::Test {
 protected:
  void SetUp() override {
    _game.Boot();
    playtest::StartLevel(_game, GameModeId::Main, 0);
    _game.ForgetEvents();
  }

  // Takes one step as JSON text and wraps it in a config with that single step. Initialize has to
  // come before StartTutorial, which begins at step 0.
  static TutorialConfig& Start(const std::string& step) {
    auto& tutorial = test::MakeAsset<TutorialConfig>(R"({"type": "ingame::TutorialConfig", "steps": [)" + step + "]}");
    tutorial.Initialize({}, {}, {});
    tutorial.StartTutorial(0);
    return tutorial;
  }

  static GameObject& SpawnTarget(std::string_view id, float x) {
    // Doubled braces are how fmt writes literal ones, so only the two single pairs are filled with
    // x and id.
    return test::Spawn(fmt::format(
        R"({{"position": [{}, 5], "HighlightTargetObject": {{"id": "{}", "targetTransform": "."}}}})", x, id));
  }

  float HighlightX(StartHighlightRequest request) {
    EventBus<StartHighlightRequest>::Raise(request);
    // The spotlight's position is read after 0.6 seconds, which gives it time to reach the target.
    _game.Wait(0.6f);
    return playtest::GetVisible("Spotlight").GetTransform().Position().x;
  }

  playtest::Harness _game;
};

TEST_F(LevelTutorialTest, TheHighlightFindsTheRightTarget) {
  EventBus<StartHighlightRequest>::Raise({"Nobody"});
  EXPECT_FALSE(playtest::FindVisible("Spotlight"));

  SpawnTarget("Left", -3.f);
  SpawnTarget("Right", 3.f);
  // An inactive target shares the id "Left" but stands at 0, outside the 0.5 tolerance around -3,
  // so choosing it would fail the check below.
  SpawnTarget("Left", 0.f).SetActive(false);
  EXPECT_NEAR(HighlightX({"Left", true}), -3.f, 0.5f);

  EventBus<StopHighlightRequest>::Raise();
  EXPECT_NEAR(HighlightX({"Right", false}), 3.f, 0.5f);
}

TEST_F(LevelTutorialTest, ARewardFilterKnowsACopyOfItsReward) {
  const auto rewards = Assets::LoadAll<WaveRewardConfig>("config/wave-rewards");
  Start(R"({"startConditions": [{"type": "WaveRewardSelected", "waveRewardToFilter": ")" + rewards[1]->Path() +
        R"("}]})");
  // The number is both the reward's index and the expected count: reward 0 does not match the
  // filter and starts no step, reward 1 does and starts one.
  for (const int picked : {0, 1}) {
    // The event carries a clone, so comparing addresses with the filter's reward would never
    // match. The clone lives until the end of this statement, which covers the Raise.
    EventBus<WaveRewardSelectedEvent>::Raise({Clone(*rewards[picked]).get()});
    _game.Wait(0.1f);
    EXPECT_EQ(_game.EventCount("TutorialStepStartedEvent"), picked);
  }
}

TEST_F(LevelTutorialTest, AnObjectiveStopsListeningWhenItsLevelEnds) {
  struct Spy final : IObjective {
    std::string ObjectiveUiText() const override { return "Wait"; }
    void Initialize(Callback<IObjective&>) override { isListening = true; }
    void Dispose() override { isListening = false; }
    bool isListening = false;
  } first, second;

  InGameServiceField<ObjectiveService>()->RequestObjectiveStart(first);
  // The first objective is still running, so the second must not be initialized yet.
  InGameServiceField<ObjectiveService>()->RequestObjectiveStart(second);
  EXPECT_TRUE(first.isListening);
  EXPECT_FALSE(second.isListening);
  playtest::SkipFirstSession(_game);
  EXPECT_FALSE(first.isListening);
}

TEST_F(LevelTutorialTest, TheObjectiveLeavesThePortalsInViewAndTheWaveClearedBannerTheObjective) {
  struct Task final : IObjective {
    std::string ObjectiveUiText() const override { return "Hold on"; }
    // The completion callback is ignored, so this objective never finishes and its banner is still
    // there when the wave ends.
    void Initialize(Callback<IObjective&>) override {}
    void Dispose() override {}
  } task;
  InGameServiceField<ObjectiveService>()->RequestObjectiveStart(task);
  _game.Until("Objective Banner");
  // The camera makes room below it as it fades in.
  _game.Wait(0.5f);
  const Rect objective = playtest::ScreenBounds(playtest::GetVisible("Objective Banner"));
  for (const GameObject* portal : playtest::FindAll("Portal"))
    EXPECT_FALSE(objective.Overlaps(playtest::DrawnBounds(*portal))) << portal->Path();
  InGameServiceField<WaveService>()->ShortcutWaveCountDown();
  ASSERT_TRUE(_game.WaitFor(
      [&] {
        // Kills on every poll rather than once, since monsters may keep arriving until the wave
        // ends.
        playtest::KillAll("Monster");
        return _game.EventCount("WaveEndedEvent") > 0;
      },
      30.f));
  _game.Wait(0.5f);
  EXPECT_FALSE(playtest::ScreenBounds(playtest::GetVisible("Objective Banner"))
                   .Overlaps(playtest::ScreenBounds(playtest::GetVisible("Wave Complete"))));
}

}  // namespace
}  // namespace ingame
