/*
 * Requests dialogues through the event bus in a running level, then lets them run or taps through
 * them. The outcome is read from the number of events that the harness has recorded and from the
 * speech boxes on screen. SetUp forgets the events of the level's start, so the counts begin at
 * zero in each test.
 */
#include <gmock/gmock.h>

#include "ingame/dialogue/DialogueConfig.h"
#include "ingame/dialogue/Events.h"
#include "sdk/events/EventBus.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace ingame {
namespace {

class DialogueTest : public testing::Test {
 protected:
  void SetUp() override {
    _game.Boot();
    playtest::StartLevel(_game, GameModeId::Main, 0);
    _game.Wait(1.f);
    _game.ForgetEvents();
  }

  /// The same line on each of these sides.
  static void Request(std::initializer_list<std::string_view> sides) {
    // A comma goes before every entry but the first. No sides at all gives an empty list, which
    // the config refuses on loading, before the event is raised.
    std::string lines;
    for (const std::string_view side : sides) {
      lines += fmt::format(R"({}{{"dialogueText": "Tutorial/WELCOME_2", "dialogueSide": "{}",
        "dialogueCharacterConfig": "config/tutorials/cast/hero"}})",
                           lines.empty() ? "" : ",", side);
    }
    const auto& config = test::MakeAsset<DialogueConfig>(R"({"type": "DialogueConfig", "dialogues": [)" + lines + "]}");
    EventBus<DialogueRequestEvent>::Raise({&config});
  }

  void Tap() { _game.TapAt({270.f, 480.f}); }

  playtest::Harness _game;
};

// The second request comes while the first dialogue runs and must be dropped, not queued: a fourth
// completed step would be its line.
TEST_F(DialogueTest, RunsByItselfThroughEqualLinesAndRefusesAnotherMeanwhile) {
  Request({"Left", "Left", "Right"});
  Request({"Right"});
  _game.Wait(12.f);
  EXPECT_EQ(_game.EventCount("DialogueStartedEvent"), 1);
  EXPECT_EQ(_game.EventCount("DialogueStepCompleteEvent"), 3);
  EXPECT_EQ(_game.EventCount("DialogueCompletedEvent"), 1);
}

// The sides alternate, so a right box still up after the quick taps would be one that its line
// left behind. The third tap must show the full text without ending the dialogue; the fourth then
// lets it go.
TEST_F(DialogueTest, FastTapsNeitherLoseALineNorLeaveABoxUp) {
  Request({"Left", "Right", "Left"});
  _game.Wait(0.2f);
  Tap();
  Tap();
  _game.Wait(0.5f);
  EXPECT_TRUE(playtest::FindVisible("Left Speech/Speech Box"));
  EXPECT_FALSE(playtest::FindVisible("Right Speech/Speech Box"));

  Tap();
  _game.Wait(0.15f);
  EXPECT_EQ(playtest::ShownText(playtest::GetVisible("Left Speech/Line")),
            LocalizedString("Tutorial", "WELCOME_2").Resolve());
  EXPECT_EQ(_game.EventCount("DialogueCompletedEvent"), 0);
  Tap();
  _game.UntilGone("Speech Box");
}

TEST_F(DialogueTest, AnEmptyOneIsRefusedAndAMissingOneIsOverAtOnce) {
  EXPECT_THAT([] { Request({}); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("dialogues: required, but empty")));
  // A missing config logs one error and still reports completion, so that whoever waits for the
  // end gets it. The empty dialogue above contributes no completion.
  EventBus<DialogueRequestEvent>::Raise({nullptr});
  EXPECT_EQ(test::TakeErrors().size(), 1u);
  EXPECT_EQ(_game.EventCount("DialogueCompletedEvent"), 1);
}

}  // namespace
}  // namespace ingame
