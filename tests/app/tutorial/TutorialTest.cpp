/*
 * Plays short tutorials written as JSON in a booted game and compares the order in which their
 * steps start, finish and are skipped. The fixture listens to the three step events and writes
 * each to one shared log as a word and the step's index, and the tutorial's own callback adds
 * "end". Start builds and launches a tutorial and Click raises a button event; both let a little
 * game time pass so that the steps can move on before the log is read. Further tests cover jumps
 * refused at load time and hands that find no target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/buttons/Events.h"
#include "app/tutorial/Events.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/tutorial/TutorialService.h"
#include "sdk/time/TimeService.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace app {
namespace {

using Strings = std::vector<std::string>;

/// Runs a tutorial made of the given steps in the meta game, with the inventory on top.
class TutorialTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    _game.Boot();
    playtest::SkipFirstSession(_game);
    // With this window open and Settings closed, the tests have one window condition that is met
    // and one that is not.
    WindowExtensions::Open(WindowData(WindowID::EquipHeroScreen, RequestType::Change));
    EventBus<TutorialStepStartedEvent>::Register(
        {this, [this](const TutorialStepStartedEvent& e) { Note("start", *e.Step); }});
    EventBus<TutorialStepCompleteEvent>::Register(
        {this, [this](const TutorialStepCompleteEvent& e) { Note("done", *e.Step); }});
    EventBus<TutorialStepSkipEvent>::Register(
        {this, [this](const TutorialStepSkipEvent& e) { Note("skip", *e.Step); }});
  }

  void Start(const std::string& steps) {
    // Takes the steps as JSON objects separated by commas, without the surrounding brackets. The
    // pointer is kept because the end callback and later checks need the asset.
    _tutorial =
        &test::MakeAsset<metagame::TutorialConfig>(R"({"type": "metagame::TutorialConfig", "steps": [)" + steps + "]}");
    _tutorial->Initialize({},
                          {this,
                           [this] {
                             _log.push_back("end");
                             // Logged before disposing, so the entry is there whatever the
                             // disposal sets off.
                             _tutorial->Dispose();
                           }},
                          {});
    _service->ForceCheckStartTutorial(*_tutorial);
    _game.Wait(0.1f);
  }

  void Click() {
    EventBus<ButtonClickedEvent>::Raise({});
    _game.Wait(0.1f);
  }

  void Note(std::string_view what, const TutorialStepBase& step) {
    _log.push_back(fmt::format("{} {}", what, step.Index()));
  }

  playtest::Harness _game;
  MetaGameServiceField<metagame::TutorialService> _service;
  metagame::TutorialConfig* _tutorial = nullptr;
  Strings _log;
};

// A fragment of a step without its braces, so that tests can join it with other fields.
const std::string Clicked = R"("completeConditions": [{"type": "AnyButtonClicked"}])";

TEST_F(TutorialTest, OneClickEndsOneStepAndItsPause) {
  // Step 0 pauses the game and waits for a click, step 1 waits for a click, and step 2 has a
  // duration with no length given, which ends by itself.
  Start(R"({"pauseTime": true, )" + Clicked + "}, {" + Clicked +
        R"(}, {"completeConditions": [{"type": "Duration"}]})");
  EXPECT_TRUE(TimeService::IsGamePaused());
  Click();
  EXPECT_FALSE(TimeService::IsGamePaused());
  // Step 1 begins to listen while the first click is being handled. A "done 1" here would mean
  // that the same click was counted for both steps.
  EXPECT_EQ(_log, (Strings{"start 0", "done 0", "start 1"}));
  Click();
  EXPECT_EQ(_log, (Strings{"start 0", "done 0", "start 1", "done 1", "start 2", "done 2", "end"}));
}

TEST_F(TutorialTest, OnlyTheDecidingSkipConditionCounts) {
  // The first condition would end the whole tutorial but is not met, as Settings is closed. The
  // second is met and jumps to step 2. The third is met as well, but comes too late to change the
  // target to 1. Step 2 waits for a window that stays closed, so the log stops there.
  Start(R"({"requiredSkipConditions": "AnyCondition", "skipConditions": [
             {"type": "SkipIfWindowOpen", "windowId": "Settings", "skipWholeTutorial": true},
             {"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipToIndex": 2},
             {"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipToIndex": 1}]},
           {}, {"startConditions": [{"type": "metagame::Step::MetaGameWindowOpened", "windowId": "Settings"}]})");
  EXPECT_EQ(_log, (Strings{"skip 0", "start 2"}));
}

TEST_F(TutorialTest, ASkippedStepCanBeReachedAgain) {
  // Step 1 always jumps back to step 0, making a loop that each click goes round once. The second
  // round shows that the skip condition is evaluated afresh.
  Start("{" + Clicked +
        R"(}, {"skipConditions": [{"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipToIndex": 0}]})");
  Click();
  Click();
  EXPECT_EQ(_log, (Strings{"start 0", "done 0", "skip 1", "start 0", "done 0", "skip 1", "start 0"}));
}

TEST_F(TutorialTest, AJumpOutOfRangeIsRefusedAndAWholeSkipEndsTheTutorial) {
  // A jump goes to a step of the tutorial; an index past the last is a slip, and skipWholeTutorial ends it.
  for (const int index : {-1, 2, 42}) {
    const std::string path = test::DefineAsset(fmt::format(
        R"({{"type": "metagame::TutorialConfig", "steps": [{{"skipConditions": [
            {{"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipToIndex": {}}}]}}, {{}}]}})",
        index));
    // The refusal comes while the asset is loaded, before any step could run, and its message must
    // name the file, the path to the field and the allowed range.
    EXPECT_THAT([&] { Assets::LoadAny(path); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fmt::format(
                    "{}.json: steps.0.skipConditions.0.skipToIndex: {} is out of bounds; it must be from 0 to 1", path,
                    index))));
  }
  // A shared step's jump must fit every tutorial that takes it; the message names where it is written.
  Assets::Define("config/test/_far-jump", R"({"skipConditions": [
      {"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipToIndex": 3}]})");
  // The heir has two steps, so the shared step's target of 3 is judged against the range 0 to 1 of
  // the tutorial that takes it.
  const std::string heir =
      test::DefineAsset(R"({"type": "metagame::TutorialConfig", "steps": [{"extends": "config/test/_far-jump"}, {}]})");
  EXPECT_THAT([&] { Assets::LoadAny(heir); },
              testing::ThrowsMessage<ContentError>(
                  testing::HasSubstr("3 is out of bounds; it must be from 0 to 1, the last step (it is written in "
                                     "config/test/_far-jump.json: skipConditions.0)")));

  auto& tutorial = test::MakeAsset<metagame::TutorialConfig>(
      R"({"type": "metagame::TutorialConfig", "steps": [{"skipConditions": [
          {"type": "SkipIfWindowOpen", "windowId": "EquipHeroScreen", "skipWholeTutorial": true}]}, {}]})");
  tutorial.Initialize({}, {this, [this] { _log.push_back("end"); }}, {});
  // Started directly rather than through the service. Step 1 would start if the skip were an
  // ordinary one, so its absence from the log shows that the tutorial ended.
  tutorial.StartTutorial(0);
  _game.Wait(0.1f);
  EXPECT_EQ(_log, (Strings{"skip 0", "end"}));
}

TEST_F(TutorialTest, AListThatIsMetDuringItsSetUpLeavesNobodyListening) {
  // The window is already open, so the first condition is met while the list is still being set
  // up, and step 0 is done without a "start 0". The click then checks the second condition: had it
  // been left listening, the log would hold another entry.
  Start(R"({"requiredCompleteCondition": "AnyCondition", "completeConditions": [
             {"type": "metagame::Step::MetaGameWindowOpened", "windowId": "EquipHeroScreen"}, {"type": "AnyButtonClicked"}]}, {})");
  Click();
  EXPECT_EQ(_log, (Strings{"done 0", "start 1"}));
}

TEST_F(TutorialTest, AHandWithoutATargetGivesUpOnceAndForGood) {
  // Each string starts with the type's value and may go on with more fields, since it is inserted
  // right after the "type" key.
  for (const char* hand : {R"("ShowClickButtonHandOnFuseableItem")", R"("ShowClickButtonHandOnUpgradeableItem")",
                           R"("ShowClickButtonHandOnItem", "itemTypeId": "Hunter_Bow", "index": 1)"}) {
    // The same logic appears twice in the step, yet one error is expected: the first failure gives
    // up the tutorial and the second must not report again.
    Start(fmt::format(R"({{"pauseTime": true, "logics": [{{"type": {0}}}, {{"type": {0}}}]}})", hand));
    EXPECT_EQ(test::TakeErrors().size(), 1u);
    EXPECT_FALSE(_service->HasActiveTutorial());
    EXPECT_FALSE(TimeService::IsGamePaused());
    // Saved as complete, so a tutorial that could not show its hand is not offered again.
    EXPECT_TRUE(TutorialServiceBase::GetTutorialSaveData(*_tutorial).isComplete);
  }
  // Giving up raises none of the step events and does not call the end callback, for any of the
  // three hands.
  EXPECT_TRUE(_log.empty());
}

TEST_F(TutorialTest, WithoutATemplateThereIsNoHand) {
  const HashedKey button("Invetory");
  auto& handless = test::MakeAsset<metagame::TutorialService>(R"({"type": "metagame::TutorialService"})");
  // Both services get the same arguments, so the missing template in the second is what makes the
  // difference.
  EXPECT_TRUE(_service->ShowHand(metagame::HandDirection::LeftUp, button, Vec2(0.f)));
  EXPECT_FALSE(handless.ShowHand(metagame::HandDirection::LeftUp, button, Vec2(0.f)));
}

TEST(TutorialConfigTest, RefusesTheOtherContextsParts) {
  const char* json =
      R"({"type": "metagame::TutorialConfig", "steps": [{"completeConditions": [{"type": "MonstersLeft"}]}]})";
  // The condition is refused when the asset is built, not when the step is reached.
  EXPECT_THROW(test::MakeAsset<metagame::TutorialConfig>(json), ContentError);
}

}  // namespace
}  // namespace app
