// A player without a plan, to shake out errors, crashes and screens that can't be left.

#include "app/level/LevelExtensions.h"
#include "engine/render/Screen.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "support/Command.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

/// However long a level or a loading screen lasts, in that time the screen changes, or waves begin.
constexpr double DeadEndSeconds = 300.;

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

/// Fails when the screen stays the same for too long: the scenes, the meta game's window, the level's state and how
/// many waves began.
class DeadEndWatch {
 public:
  explicit DeadEndWatch(const Harness& game) : _game(game), _screen(Describe()), _since(Time::UnscaledNow()) {}

  void Check() {
    if (std::string screen = Describe(); screen != _screen) {
      _screen = std::move(screen);
      _since = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - _since > DeadEndSeconds) {
      throw Failure("a dead end: for {} s the screen stayed {}", DeadEndSeconds, _screen);
    }
  }

 private:
  std::string Describe() {
    const std::vector<std::string>& events = _game.Events();
    for (; _seenEvents < events.size(); ++_seenEvents) _waves += events[_seenEvents] == "WaveStartedEvent" ? 1 : 0;

    std::string screen;
    for (const Scene* scene : Scenes::All()) screen += scene->Name() + ", ";
    const metagame::MetaGameServiceField<metagame::MetaGameWindowsService> windows;
    if (windows.IsInitialized()) screen += fmt::format("window {}, ", EnumName(windows->ActiveWindowId()));
    return screen + fmt::format("level {}, {} waves", EnumName(app::LevelExtensions::LastStartedLevelState()), _waves);
  }

  const Harness& _game;
  std::size_t _seenEvents = 0;
  int _waves = 0;
  std::string _screen;
  double _since;
};

}  // namespace

PLAY_COMMAND("monkey SECONDS", "seeded random taps, drags and focus changes; fails if a screen can't be left") {
  const double end = Time::UnscaledNow() + arguments.Number();
  DeadEndWatch watch(game);
  while (Time::UnscaledNow() < end) {
    DoSomething(game);
    watch.Check();
  }
}

}  // namespace playtest
