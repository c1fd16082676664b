// A player without a plan, to shake out errors and crashes.

#include "engine/render/Screen.h"
#include "support/Command.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

Vec2 AnyPoint(RandomSource& whim) { return Vec2{whim.Value(), whim.Value()} * Screen::Size(); }

/// Small buttons would hardly ever be hit by chance, so most taps aim at something that takes a press.
Vec2 AnyTarget(RandomSource& whim) {
  constexpr int Tries = 20;
  const std::vector<GameObject*> objects = VisibleObjects();
  for (int tries = 0; tries < Tries && !objects.empty(); ++tries) {
    const GameObject& object = *objects[whim.Range(0, static_cast<int>(objects.size()))];
    if (object.GetTransform().AsRect() && TakesPress(object)) return ScreenBounds(object).Center();
  }
  return AnyPoint(whim);
}

void DoSomething(Harness& game) {
  RandomSource& whim = game.Whim();
  const int percent = whim.Range(0, 100);
  if (percent < 55) {
    game.TapAt(AnyTarget(whim));
  } else if (percent < 65) {
    const Vec2 target = AnyTarget(whim);
    game.TapAt(target);
    game.TapAt(target);
  } else if (percent < 77) {
    game.TapAt(AnyPoint(whim));
  } else if (percent < 97) {
    const Vec2 from = AnyPoint(whim);
    const Vec2 to = AnyPoint(whim);
    game.Drag(from, to, whim.Range(0.05f, 1.f));
  } else {
    game.SetFocus(false);
    game.Wait(whim.Value());
    game.SetFocus(true);
  }
  game.Wait(whim.Range(0.f, 0.4f));
}

}  // namespace

PLAY_COMMAND("monkey SECONDS", "seeded random taps, drags and focus changes") {
  const double end = Time::UnscaledNow() + arguments.Number();
  while (Time::UnscaledNow() < end) DoSomething(game);
}

}  // namespace playtest
