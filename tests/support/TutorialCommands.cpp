// A newcomer who does only what the screen tells them.

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "sdk/save/SaveService.h"
#include "support/Command.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

/// In fractions of the screen's width.
constexpr float ArrivalDistance = 0.035f;
constexpr float StickReach = 0.15f;

// Holds the stick and turns it towards the goal until the way left is short, the time is up or one
// of the two marks is gone; none of these fails the command. On a screen 1000 pixels wide, it
// drags 150 pixels from the press and stops within 35 of the goal.
void WalkToGoal(Harness& game, float seconds) {
  const float width = Screen::Width();
  const Vec2 stick = Screen::Size() * Vec2(0.5f, 0.3f);
  // The zero vector for a missing mark counts as arrival, so the loop ends before Normalized gets
  // it.
  const auto wayLeft = []() -> Vec2 {
    const GameObject* start = FindVisible("Way/Dots");
    const GameObject* goal = FindVisible("Way/Goal");
    return start && goal ? ScreenPosition(goal->GetTransform()) - ScreenPosition(start->GetTransform()) : Vec2(0.f);
  };

  game.Press(stick);
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    if (Length(wayLeft()) < ArrivalDistance * width) break;
    game.MoveTo(stick + Normalized(wayLeft()) * StickReach * width);
  }
  game.Release();
}

PLAY_COMMAND("follow-line", "waits for a tutorial's dotted line, and steers the hero along it with the stick") {
  game.Until("Way/Goal");
  WalkToGoal(game, /*seconds=*/4.f);
}

PLAY_COMMAND("read-dialogue", "waits for a dialogue, and taps through it") {
  game.Until("Speech Box");
  for (int taps = 0; FindVisible("Speech Box"); ++taps) {
    // A box still there after 20 taps, about 8 seconds, fails the command instead of keeping it
    // tapping for good.
    if (taps == 20) throw Failure("the dialogue does not end");
    game.TapAt(Screen::Size() * 0.5f);
    game.Wait(0.4f);
  }
}

PLAY_COMMAND("follow-hand TAPS", "that many times, waits for a tutorial's hand and taps where it points") {
  for (int taps = RoundToInt(arguments.Number()); taps > 0; --taps) {
    // The hand is looked up anew for each tap, as it may have moved; the tap goes to the glove's
    // parent, not to the glove.
    game.TapAt(ScreenPosition(game.Until("Pointing Hand/Glove").GetTransform().Parent()->GetTransform()));
    game.Wait(0.1f);
  }
}

PLAY_COMMAND("forget-tutorial NAME", "lets a one-time tutorial run again, from the next start of its scene") {
  sdk::SaveService::Delete("Tutorial", arguments.Word());
}

}  // namespace
}  // namespace playtest
