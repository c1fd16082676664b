/*
 * Tests ready-made tutorial parts in a battle: the black-out screen, monsters that hunt a
 * particular character, steps skipped after a meeting, and the checks made when a tutorial config
 * loads. Characters come from one template and differ only in their config, so each test can set
 * the guide beside a stranger. Meetings are acted out by moving the character onto the hero and
 * back. The loading tests start no tutorial; they only load configs and compare the error text.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/BattleTesting.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/npcs/Npc.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/waves/WaveService.h"
#include "support/Testing.h"

namespace ingame {
namespace {

/// The parts of a tutorial that a level may use, in a level where no wave comes by itself.
class TutorialPartsTest : public BattleTest {
 protected:
  /// The guide, or a character like him who is someone else, standing that far from the hero.
  GameObject& SpawnCharacter(Vec2 offset, std::string_view npcConfig = "config/tutorials/cast/guide-npc") {
    // The format string doubles its JSON braces; the one single pair takes the config path, which
    // is all that tells the guide from a stranger.
    GameObject& npc = test::Spawn(fmt::format(
        R"({{"extends": "templates/tutorial/parts/guide", "SingleInteractableNpc": {{"tutorialNpcConfigInstance": "{}"}}}})",
        npcConfig));
    npc.GetTransform().SetPosition(hero->Position() + offset);
    game.Step();
    return npc;
  }

  /// The hero walks into the character, which is the way to talk to him, and away again.
  void Meet(GameObject& npc) {
    // The character is moved, not the hero, and put back where he stood. The second wait lets the
    // contact end, so that a later meeting starts from apart.
    const Vec2 place = npc.GetTransform().Position();
    npc.GetTransform().SetPosition(hero->Position());
    game.Wait(0.5f);
    npc.GetTransform().SetPosition(place);
    game.Wait(0.5f);
  }
};

TEST_F(TutorialPartsTest, TheBlackOutHidesTheLevelUntilTheFirstWaveStarts) {
  GameObject& screen = test::Spawn(R"({"extends": "templates/tutorial/parts/black-out"})");
  const auto alpha = [&screen] { return screen.GetComponent<Image>()->GetColor().a; };
  // Three seconds without a wave show that time alone does not start the fade.
  game.Wait(3.f);
  EXPECT_EQ(screen.GetComponent<Canvas>()->Mode(), CanvasMode::Camera);
  EXPECT_EQ(alpha(), 1.f);

  const InGameServiceField<WaveService> waves;
  waves->ShortcutWaveCountDown();
  ASSERT_TRUE(game.WaitFor([&] { return alpha() < 1.f; }));
  EXPECT_EQ(waves->CurrentWaveState(), WaveState::Started);
  // Catches the fade part way, which shows that it is gradual and not a switch.
  EXPECT_GT(alpha(), 0.f);
  // With the time scale at 0 the fade still ends, so it must not depend on scaled time. The scale
  // is global and is set back to 1 at the end.
  Time::SetScale(0.f);
  game.Wait(1.3f);
  EXPECT_EQ(alpha(), 0.f);
  Time::SetScale(1.f);
}

// The hero shoots at the monsters beside him, so they are made to outlast the test.
TEST_F(TutorialPartsTest, AMonsterSentAtACharacterAimsAtHimWhileHeIsThere) {
  // Extends the ordinary goblin's config and replaces its id, health and target selection, so
  // everything else about the monster stays as in the game.
  const auto& stalker = Assets::Load<app::UnitConfig>(test::DefineAsset(fmt::format(
      R"({{"extends": "{}", "unitId": "Stalker", "health": {{"maxHealth": 100000}},
          "targetSelectionLogic": {{"type": "ingame::NpcTargetSelectionLogic", "targetNpc": "config/tutorials/cast/guide-npc"}}}})",
      playtest::UnitConfigOf("Goblin Melee").Path())));
  const auto target = [](const UnitController& unit) { return unit.CombatController().CurrentTarget(); };
  UnitController& early = playtest::SpawnMonster(stalker, hero->Position() + Vec2(0.f, 2.f));
  // The stranger stands as near as the guide will, but has another config, so the monster must
  // leave him alone.
  SpawnCharacter({3.f, 0.f}, test::DefineAsset(R"({"type": "SingleInteractionNpcConfig", "id": "Stranger"})"));
  game.Wait(1.f);
  EXPECT_EQ(target(early), nullptr);

  GameObject& guide = SpawnCharacter({-3.f, 0.f});
  const ITarget* npc = guide.GetComponent<BaseNpc>();
  UnitController& stalking = playtest::SpawnMonster(stalker, hero->Position() + Vec2(0.f, 2.f));
  // The early monster was spawned before the guide existed, so the target has to be looked for
  // again and not just once at spawn.
  EXPECT_TRUE(game.WaitFor([&] { return target(stalking) == npc && target(early) == npc; }));
  game.Wait(3.f);
  EXPECT_EQ(target(stalking), npc);
  EXPECT_TRUE(stalking.CombatController().IsCurrentTargetInRange());

  // Deactivating the character, without destroying him, must be enough to make the monster let go
  // of him.
  guide.SetActive(false);
  EXPECT_TRUE(game.WaitFor([&] { return target(stalking) == nullptr; }));
}

TEST_F(TutorialPartsTest, AStepIsSkippedOnceTheHeroHasMetTheCharacterItWouldSendHimTo) {
  // No rune is attached in this test, so the completion condition stays unmet and the step can
  // only be left by the skip, which leads to index 1. The braces are single because this text is
  // passed to fmt as an argument and not as the format.
  constexpr auto step = R"({"skipConditions": [{"type": "ingame::SkipCondition::NpcInteraction",
      "npcConfig": "config/tutorials/cast/guide-npc", "skipToIndex": 1}],
      "completeConditions": [{"type": "HeroAttachedRune"}]})";
  // Clears the event counts and starts a fresh tutorial, so each count below belongs to the latest
  // start.
  const auto start = [&] {
    game.ForgetEvents();
    auto& tutorial = test::MakeAsset<TutorialConfig>(fmt::format(
        R"({{"type": "ingame::TutorialConfig", "steps": [{0}, {{"completeConditions": [{{"type": "HeroAttachedRune"}}]}}]}})",
        step));
    tutorial.Initialize({}, {}, {});
    tutorial.StartTutorial(0);
    game.Wait(0.5f);
  };

  GameObject& stranger =
      SpawnCharacter({3.f, 0.f}, test::DefineAsset(R"({"type": "SingleInteractionNpcConfig", "id": "Stranger"})"));
  GameObject& guide = SpawnCharacter({-3.f, 0.f});
  start();
  Meet(stranger);
  EXPECT_EQ(game.EventCount("TutorialStepSkipEvent"), 0);
  Meet(guide);
  // Two interactions prove that the stranger was really met, so the count of 0 skips above is not
  // due to a missed contact.
  ASSERT_EQ(game.EventCount("NpcInteractedEvent"), 2);
  EXPECT_EQ(game.EventCount("TutorialStepSkipEvent"), 1);

  // Nobody is met after this start, yet the step is skipped: the condition also holds for a
  // meeting that happened before the tutorial began.
  start();
  EXPECT_EQ(game.EventCount("TutorialStepSkipEvent"), 1);
}

TEST_F(TutorialPartsTest, AStepWaitsOnlyForADialogueThatItOrAStepBeforeShowsAndAnObjectiveForOneOfItsSteps) {
  constexpr auto show =
      R"({"logics": [{"type": "ShowDialogue", "dialogueConfig": "config/tutorials/dialogues/welcome"}]})";
  constexpr auto wait = R"({"completeConditions": [{"type": "DialogueComplete",
      "dialogueConfig": "config/tutorials/dialogues/welcome"}]})";
  const auto tutorial = [](std::string_view first, std::string_view second) {
    return test::DefineAsset(fmt::format(R"({{"type": "ingame::TutorialConfig", "steps": [{}, {}]}})", first, second));
  };
  EXPECT_NO_THROW(Assets::LoadAny(tutorial(show, wait)));
  // The same two steps in the opposite order: the wait is now step 0, and a dialogue shown only by
  // a later step does not count.
  const std::string early = tutorial(wait, show);
  EXPECT_THAT(
      [&] { Assets::LoadAny(early); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr(
          early + ".json: steps.0.completeConditions.0.dialogueConfig: config/tutorials/dialogues/welcome, which "
                  "no logic of this step or of one before shows")));

  // With two steps the valid indices are 0 and 1, so 2 is the first value out of bounds.
  const std::string beyond = tutorial(R"({"objectivesToStart": [{"type": "TutorialStepCompleteObjective",
      "stepIndexToWait": 2}]})",
                                      "{}");
  EXPECT_THAT([&] { Assets::LoadAny(beyond); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                  beyond + ".json: steps.0.objectivesToStart.0.stepIndexToWait: 2 is out of bounds; it must be from 0 "
                           "to 1, the last step")));
}

}  // namespace
}  // namespace ingame
