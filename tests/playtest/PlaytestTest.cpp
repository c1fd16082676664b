/*
 * Runs short play scripts and a directly driven Harness against the showcase scene, and checks
 * that sound steps pass and bad ones fail with a message that helps. Most tests hand script text
 * to Play, which parses it, runs it with the Showcase options and returns the failure as a string,
 * so one comparison covers both outcomes. The commands registered first give those scripts ways to
 * cause trouble: a logged error, a crash, a database changed from outside. The later tests spawn
 * objects described in JSON under the Canvas and call the Harness themselves, to reach layouts
 * that the scene doesn't have.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/storage/Database.h"
#include "support/Command.h"
#include "support/Inspection.h"
#include "support/ScriptRunner.h"
#include "support/Testing.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

PLAY_COMMAND("log-error TEXT", "logs an error") { Log::WriteQuietly(LogLevel::Error, arguments.Word()); }

// An abort unwinds nothing and reports nothing itself, so the message about a crash has to come
// from whoever ran the command.
PLAY_COMMAND("crash", "ends the process with a signal") { std::abort(); }

PLAY_COMMAND("expect-day DATE", "checks the clock") {
  // Only the date is compared, so a run may take some time without upsetting the check, unless it
  // passes midnight.
  if (Clock::UtcNow().Date() != ParseDate(arguments.Word())) throw Failure("it is {}", Clock::UtcNow().ToString());
}

PLAY_COMMAND("write-behind KEY VALUE", "changes the saved database behind the store's back") {
  // Each call of Word takes the next argument, so the key has to be read before the value.
  const std::string key = arguments.Word();
  // A second, temporary Database on the same file bypasses the Store, which therefore goes on with
  // what it knew before.
  Database(Application::GetSettings().dataFolder / "save.db").Write({{key, arguments.Word()}});
}

Harness::Options Showcase() { return {.scene = "scenes/showcase", .content = {"tests/fixtures/showcase"}}; }

/// What the run printed about its failure; nothing if it passed.
std::string Play(const std::string& text) {
  std::istringstream stream(text);
  try {
    // The name given here comes back in complaints, as in "test.play:3".
    const Script script = Script::Parse(stream, "test.play");
    // Capturing starts after parsing: googletest allows one stderr capture at a time, and a
    // Failure thrown by Parse would otherwise leave this one open for the next call to trip over.
    testing::internal::CaptureStderr();
    const int exitCode = RunScript(script, Showcase());
    const std::string printed = testing::internal::GetCapturedStderr();
    return exitCode == 0 ? "" : printed;
  } catch (const Failure& failure) {
    // A script refused by Parse ends up in the same string as one that fails while running, so
    // callers needn't know at which stage a line was turned down.
    return failure.what();
  }
}

TEST(Playtest, SplitsWordsRoundQuotesAndComments) {
  // A # opens a comment only at the start of a word: those in "Big #1" and Card#2 stay. Two blanks
  // in a row make no empty word, but a pair of quotes does.
  EXPECT_THAT(SplitWords(R"( tap  "Big #1" Card#2 "" # why)"), ElementsAre("tap", "Big #1", "Card#2", ""));
  EXPECT_THROW(SplitWords(R"(tap "Open)"), Failure);
}

TEST(Playtest, WhatGoesWrongFailsTheRunAndNamesItsLine) {
  // Each case pairs one script line with a part of the complaint it must cause.
  const std::pair<std::string, std::string> cases[] = {
      {"until Banner 0.1", "no active object is called Banner"},
      {"tap Eight", "out of view"},
      {"tap Purse", "doesn't take a press"},
      {"gone Send 0.1", "Canvas/Send is still visible"},
      {"absent Send", "Canvas/Send is visible"},
      {"expect-text Purse 1", "shows \"0\""},
      {"expect-event ShowcaseWalkerSentEvent", "no ShowcaseWalkerSentEvent was raised"},
      {"wait soon", "is not a number"},
      {"wait 0 0", "too many arguments"},
      {"log-error Oops", "logged an error: Oops"},
      {"crash", "the game crashed"},
      {"kill-within 1 soon", "only the word boot"},
      {"include nowhere.play", "can't read"},
      {"until-unit Ada 0.1", "No \"Ada\" came into play"},
      {"goto-spot Ada", "No level is in play"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT(Play("restart\n\n" + line), testing::AllOf(HasSubstr("test.play:3"), HasSubstr(complaint))) << line;
  }
}

TEST(Playtest, AnExpectedErrorIsAllowedAndMustCome) {
  // The expected text need only be a part of the logged one: "disk" is found in "The disk is
  // full".
  EXPECT_EQ(Play("expect-error disk\nlog-error \"The disk is full\""), "");
  EXPECT_THAT(Play("expect-error disk"), HasSubstr("never logged"));
  // A kill doesn't settle an expectation that is still open.
  EXPECT_THAT(Play("expect-error disk\nkill"), HasSubstr("never logged"));
}

TEST(Playtest, EventsMustComeInTheirOrder) {
  // The events are asked for in the wrong order. The arrival is found, and the sending, raised
  // before it, no longer counts; the complaint therefore names only the second event.
  EXPECT_THAT(Play("tap Send\nuntil Banner\nexpect-event ShowcaseWalkerArrivedEvent ShowcaseWalkerSentEvent"),
              HasSubstr("no ShowcaseWalkerSentEvent"));
}

TEST(Playtest, TheClockGoesOnAcrossRuns) {
  // 1d and 24h make two days, so 2026-01-07 is right only for a run that begins on 2026-01-05 and
  // whose clock neither the restart nor the kill sets back.
  EXPECT_EQ(Play("advance-clock 1d\nrestart 24h\nkill\nexpect-day 2026-01-07"), "");
}

TEST(Playtest, AKillAtARandomMomentGoesOnAtTheNextAndFindsTheSaveAsCommitted) {
  // An unexpected error fails a run, so "log-error Unkilled" is a tripwire: it is reached only if
  // the long wait ends without a kill. After the kill the script goes on at the next kill-within,
  // which skips it, and the empty result proves that the kill came.
  EXPECT_EQ(Play("audit-commits\nkill-within 0\nwait 1000\nlog-error Unkilled\nkill-within 0\nwait 1"), "");
  // Armed before the boot: from a folder with no save yet, and from each restart.
  EXPECT_EQ(Play("audit-commits\nkill-within 0 boot\nwait 1000\nlog-error Unkilled\nkill-within 0 boot\nwait 1000\n"
                 "log-error Unkilled\nkill-within 0\nwait 1"),
            "");
  // The value changes after the last audited commit, so the start that follows the kill finds
  // Coins to differ from what was committed.
  EXPECT_THAT(Play("audit-commits\nwrite-behind Coins 5\nkill\nwait 1"),
              testing::AllOf(HasSubstr("while the game started"), HasSubstr("these records differ: Coins")));
}

TEST(Playtest, TheMonkeyFailsOnAScreenThatNeverChanges) {
  EXPECT_THAT(Play("monkey 400"), HasSubstr("a dead end: for 300 s the screen stayed Kept Across Scenes, Showcase,"));
}

TEST(Playtest, ACoveredButtonIsVisibleButCannotBeTapped) {
  Harness game;
  // Objects can be spawned only after the boot, since they are hung under the Canvas of the
  // running scene.
  game.Boot(Showcase());
  GameObject& cover =
      test::Spawn(R"({"anchor": "stretch", "Image": {"color": "#000000"}, "CanvasGroup": {"alpha": 0}})",
                  &GetVisible("Canvas").GetTransform());
  cover.SetName("Cover");
  game.Until("Send");
  // At alpha 0 the cover doesn't count as visible, yet the tap below still hits it: being seen and
  // taking presses are judged separately.
  EXPECT_EQ(FindVisible("Cover"), nullptr);
  EXPECT_THAT([&] { game.Tap("Send"); }, testing::ThrowsMessage<Failure>(HasSubstr("hits Canvas/Cover")));

  // The cover goes after 1 s and the tap may take up to 2 s, so it has to keep trying until the
  // way is clear. The event then shows that the press arrived.
  Destroy(&cover, 1.f);
  game.Tap("Send", 2.f);
  game.UntilEvent("ShowcaseWalkerArrivedEvent");
}

// The list shows 600 units of its 4000, and the bar takes the lowest 240, so a button can be
// pressed only in the upper 360. Being within the list's view is thus not enough for ScrollTo to
// stop.
TEST(Playtest, ScrollingDragsAlongTheListUntilNoBarLiesOverTheObject) {
  Harness game;
  game.Boot(Showcase());
  // A wide and short list, with a bar over its lower part. One button lies far down at its left, which a drag
  // towards it would take across the list; the other a stroke short of the middle, where the bar would cover it.
  test::Spawn(R"({"anchor": "center", "size": [1000, 600], "children": {
      "List": {"anchor": "stretch", "ScrollView": {}, "children": {"Items": {"anchor": "stretch-top", "size": [0, 4000],
        "children": {"Far": {"anchor": "top-left", "position": [20, -900], "size": [100, 100], "Image": {}, "Button": {}},
                     "Near": {"anchor": "top", "position": [0, -690], "size": [100, 100], "Image": {}, "Button": {}}}}}},
      "Bar": {"anchor": "stretch-bottom", "size": [0, 240], "Image": {}}}})",
              &GetVisible("Canvas").GetTransform());
  game.Wait(0.1f);
  for (const std::string_view name : {"Items/Far", "Items/Near"}) {
    EXPECT_NO_THROW(game.ScrollTo(name)) << name;
    const GameObject* button = FindVisible(name);
    // A failed EXPECT_NO_THROW doesn't end the test, so the button may be missing here and is
    // checked before it is used.
    EXPECT_TRUE(button && TakesPress(*button)) << name;
  }
}

TEST(Playtest, ATextOverflowingItsBoxOrCutAcrossAListIsAMisfit) {
  Harness game;
  game.Boot(Showcase());
  Transform& canvas = GetVisible("Canvas").GetTransform();
  // Puts the given JSON as the only child into a fresh clipping box and collects the misfits of
  // that box alone. The box is destroyed before the next case, so that cases don't mix.
  const auto misfits = [&](const std::string& fields) {
    GameObject& box = test::Spawn(
        R"({"anchor": "center", "size": [600, 400], "RectClip": {}, "children": {"Inner": )" + fields + "}}", &canvas);
    game.Wait(0.1f);
    const std::vector<std::string> found = MisfitTexts(&box);
    Destroy(&box);
    return found;
  };
  // The doubled braces are fmt's escapes for single ones. Whatever is passed as more lands inside
  // the Text object, after its size, and so has to begin with a comma.
  const auto text = [](std::string_view size, std::string_view position, std::string_view more = "") {
    return fmt::format(R"({{"size": {}, "position": {}, "Text": {{"text": "Legendary", "size": 60{}}}}})", size,
                       position, more);
  };

  // A text box 400 wide in the middle of a clip 600 wide has 100 to spare on each side; the shift
  // by 200 further down pushes it 100 past the edge.
  EXPECT_THAT(misfits(text("[400, 80]", "[0, 0]")), testing::IsEmpty());
  // Shrinking as far as it may, or wrapping, it still overflows.
  EXPECT_THAT(misfits(text("[120, 80]", "[0, 0]", R"(, "wrap": false, "minScale": 1)")),
              ElementsAre(HasSubstr("does not fit its 120x80")));
  // The height of 400 leaves room for many lines, so the width of 40 is the trouble: "Legendary"
  // can only be wrapped inside the word.
  EXPECT_THAT(misfits(text("[40, 400]", "[0, 0]")), ElementsAre(HasSubstr("splits a word")));
  // A clip cuts it, and so does the screen's edge.
  EXPECT_THAT(misfits(text("[400, 80]", "[200, 0]")), ElementsAre(HasSubstr("is cut")));
  // A list scrolls it into view along its axis, but not across.
  const auto listed = [&](std::string_view position) {
    return misfits(
        R"({"anchor": "stretch", "ScrollView": {}, "children": {"Items": {"anchor": "stretch-top", "size": [0, 2000],
      "children": {"Label": )" +
        text("[400, 80]", position) + "}}}}");
  };
  EXPECT_THAT(listed("[0, 1000]"), testing::IsEmpty());
  EXPECT_THAT(listed("[200, 900]"), ElementsAre(HasSubstr("is cut")));
}

}  // namespace
}  // namespace playtest
