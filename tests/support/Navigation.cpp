#include "support/Navigation.h"

#include "app/level/LevelService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "metagame/tutorial/TutorialService.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "support/Inspection.h"

namespace playtest::Navigation {
namespace {

using app::WindowID;

/// How long a window may take to come in before its buttons take a press.
constexpr float Patience = 5.f;
constexpr int MostSteps = 40;
/// How long a person looks at a window they have just come to before they tap on it. The game may move on by itself
/// in that time, as it goes to the events tab a moment after a level's result is closed.
constexpr float Glance = 0.3f;
constexpr std::string_view HandName = "Pointing Hand/Glove";
/// A video shows over everything until it ends by itself, and the game may then move on: the energy window closes on
/// its reward.
constexpr std::string_view VideoName = "video-placard";
constexpr float LongestVideo = 30.f;
constexpr float LoadingPatience = 30.f;

/// A window that a button on another one opens. The tabs' windows are opened from the tab bar, which is no window.
struct Way {
  WindowID from;
  std::string_view button;
};

const std::map<WindowID, Way>& Ways() {
  static const std::map<WindowID, Way> ways{
      {WindowID::Map, {WindowID::None, "Map Tab"}},
      {WindowID::EquipHeroScreen, {WindowID::None, "Inventory Tab"}},
      {WindowID::UpgradeUnitsScreen, {WindowID::None, "Upgrades Tab"}},
      {WindowID::ShopWindow, {WindowID::None, "Shop Tab"}},
      {WindowID::EventsScreen, {WindowID::None, "Events Tab"}},
      {WindowID::DeckOverviewScreen, {WindowID::Map, "Next Level"}},
      {WindowID::Settings, {WindowID::Map, "Settings Button"}},
      {WindowID::Objectives, {WindowID::Map, "Quests"}},
      {WindowID::GetMoreEnergy, {WindowID::Map, "Energy/More"}},
      {WindowID::ItemFuseScreen, {WindowID::EquipHeroScreen, "Open Forge"}},
      {WindowID::HeroSelectionScreen, {WindowID::EquipHeroScreen, "Open Heroes"}},
  };
  return ways;
}

bool IsTab(WindowID id) {
  const auto way = Ways().find(id);
  return way != Ways().end() && way->second.from == WindowID::None;
}

/// The windows without a close button, and what leads out of them.
std::string_view OnlyWayOn(WindowID id) {
  switch (id) {
    case WindowID::GainedWindow: return "gained/Collect";
    case WindowID::ResumeGameWindow: return "Decline";
    default: return {};
  }
}

/// The windows from the target back to its tab's, the target first.
std::vector<WindowID> Route(WindowID target) {
  std::vector<WindowID> route{target};
  for (auto way = Ways().find(target); way != Ways().end() && way->second.from != WindowID::None;
       way = Ways().find(way->second.from)) {
    route.push_back(way->second.from);
  }
  return route;
}

/// A tutorial's hand locks every other button, so where one shows, the way goes where it points.
bool TryFollowHand(Harness& game) {
  const GameObject* glove = FindVisible(HandName);
  if (!glove) return false;
  game.TapAt(ScreenPosition(glove->GetTransform().Parent()->GetTransform()));
  game.Wait(0.1f);
  return true;
}

void AwaitChangeFrom(Harness& game, WindowID left) {
  if (!game.WaitFor([left] { return CurrentWindow() != left; }, Patience)) {
    throw Failure("the {} window stays the current one", EnumName(left));
  }
}

/// The window that an object is part of, or null.
const metagame::BaseWindow* WindowOf(const GameObject& object) {
  for (const Transform* above = &object.GetTransform(); above; above = above->Parent()) {
    if (const auto* window = above->GetComponent<metagame::BaseWindow>()) return window;
  }
  return nullptr;
}

/// Lets what covers the meta game for a while pass: a scene change under way, which random taps on Play start, and a
/// video. Fails if the meta game is left.
void AwaitCalm(Harness& game) {
  const app::AppServiceField<app::LevelService> levels;
  if (levels.IsInitialized() && !game.WaitFor([&] { return !levels->IsChangingScene(); }, LoadingPatience)) {
    throw Failure("the scene change goes on for {} s", LoadingPatience);
  }
  if (!game.WaitFor([] { return FindVisible(VideoName) == nullptr; }, LongestVideo)) {
    throw Failure("a video stays over the screen for {} s", LongestVideo);
  }
  if (!game.WaitFor([] { return CurrentWindow() != WindowID::None; }, Patience)) {
    throw LeftMetaGame("no window of the meta game is open");
  }
}

/// Taps a button of the current window, or of the tab bar, once what covers it has passed. False if the game moved on
/// first: another window became the current one, or a tutorial's hand showed, which locks every other button.
bool TapOnCurrent(Harness& game, std::string_view name) {
  const WindowID current = CurrentWindow();
  const auto hasMovedOn = [current] { return CurrentWindow() != current || FindVisible(HandName); };
  const auto pressable = [&]() -> const GameObject* {
    for (const GameObject* object : FindAll(name)) {
      if (IsVisible(*object) && TakesPress(*object)) return object;
    }
    return nullptr;
  };
  const auto isReady = [&] { return FindVisible(VideoName) == nullptr && (pressable() || hasMovedOn()); };
  if (game.WaitFor(isReady, Patience)) {
    if (hasMovedOn()) return false;
    game.TapAt(ScreenBounds(*pressable()).Center());
    return true;
  }

  // Named with what lies over it, and whether its window is still there.
  const std::vector<GameObject*> found = FindAll(name);
  if (found.empty()) {
    throw Failure("{}; the {} window is still the current one", ExplainAbsence(name), EnumName(current));
  }
  const GameObject& target = *found.front();
  const GameObject* hit = Pointer::HitTest(ScreenBounds(target).Center());
  std::string cover = hit ? hit->Path() : "nothing";
  if (const metagame::BaseWindow* under = hit ? WindowOf(*hit) : nullptr; under && under != WindowOf(target)) {
    cover += fmt::format(", of the {} window", EnumName(under->WindowId()));
  }
  const metagame::BaseWindow* own = WindowOf(target);
  const std::string state =
      own ? fmt::format("; its {} window is {}", EnumName(own->WindowId()), EnumName(own->GetWindowState())) : "";
  throw Failure("{} doesn't take a press on its centre, which hits {}{}, and the current one is {}", target.Path(),
                cover, state, EnumName(current));
}

/// Taps the current window's way out. False if the game moved on first.
bool TapWayOut(Harness& game) {
  const WindowID current = CurrentWindow();
  if (IsTab(current)) {
    // A tab is left for another, and the map's for nothing.
    if (current == WindowID::Map) throw Failure("the map is as far back as the meta game goes");
    return TapOnCurrent(game, "Map Tab");
  }
  if (const std::string_view button = OnlyWayOn(current); !button.empty()) return TapOnCurrent(game, button);
  if (const app::CloseButtonController* close = TryGetCurrentWindow()->GetCloseButtonController()) {
    return TapOnCurrent(game, close->GetGameObject().Path());
  }
  throw Failure("the {} window has no way out", EnumName(current));
}

}  // namespace

WindowID CurrentWindow() {
  const app::MetaGameServiceField<metagame::MetaGameWindowsService> windows;
  return windows.IsInitialized() ? windows->ActiveWindowId() : WindowID::None;
}

metagame::BaseWindow* TryGetCurrentWindow() {
  const WindowID current = CurrentWindow();
  const app::MetaGameServiceField<metagame::MetaGameWindowsService> windows;
  return current == WindowID::None ? nullptr : windows->GetOrInstantiateWindow(current);
}

void Leave(Harness& game) {
  AwaitCalm(game);
  const WindowID current = CurrentWindow();
  if (TapWayOut(game)) AwaitChangeFrom(game, current);
}

void GoTo(Harness& game, WindowID target) {
  if (!Ways().contains(target)) throw Failure("no button leads to the {} window", EnumName(target));
  const std::vector<WindowID> route = Route(target);
  for (int step = 0; step < MostSteps; ++step) {
    AwaitCalm(game);
    if (TryFollowHand(game)) continue;
    const WindowID current = CurrentWindow();
    if (current == target) {
      // A window that taps have just led to is looked at first, for the game may move on from it by itself.
      if (step == 0 || !game.WaitFor([&] { return CurrentWindow() != target; }, Glance)) return;
      continue;
    }

    const auto onRoute = std::ranges::find(route, current);
    bool isTapped = false;
    if (onRoute != route.begin() && onRoute != route.end()) {
      isTapped = TapOnCurrent(game, Ways().at(*std::prev(onRoute)).button);
    } else if (IsTab(current)) {
      isTapped = TapOnCurrent(game, Ways().at(route.back()).button);
    } else {
      isTapped = TapWayOut(game);
    }
    if (isTapped) AwaitChangeFrom(game, current);
  }
  throw Failure("taps don't lead to the {} window; the current one is {}", EnumName(target), EnumName(CurrentWindow()));
}

void FinishLesson(Harness& game) {
  const app::MetaGameServiceField<metagame::TutorialService> tutorials;
  const auto isHandUp = [&] { return !tutorials->HasActiveTutorial() || FindVisible(HandName); };
  for (int step = 0; step < MostSteps && tutorials->HasActiveTutorial(); ++step) {
    if (!game.WaitFor(isHandUp, Patience)) return;
    TryFollowHand(game);
  }
  if (tutorials->HasActiveTutorial()) throw Failure("a tutorial goes on and on");
}

}  // namespace playtest::Navigation
