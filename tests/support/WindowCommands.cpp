#include "app/ids/IdContainer.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "metagame/camera/CameraService.h"
#include "metagame/resource_panel/CurrencyDisplayController.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "metagame/world_map/LevelDots.h"
#include "metagame/world_map/WorldMapController.h"
#include "metagame/world_map/WorldMapVisualService.h"
#include "sdk/settings/Settings.h"
#include "support/Command.h"
#include "support/Inspection.h"
#include "support/Navigation.h"

using namespace metagame;
using playtest::Navigation::CurrentWindow;

namespace {

WindowID WindowNamed(const std::string& name) {
  for (const WindowID id : EnumValues<WindowID>()) {
    if (EnumName(id) == name) return id;
  }
  throw playtest::Failure("No window is called {}", name);
}

/// How a window shows over what lies beneath it.
struct Look {
  const BaseWindow* window = nullptr;
  /// Something of its own that it draws, other than its covers.
  bool hasFrame = false;
  /// Where on the screen that lies.
  Rect frame;
  /// What its covers, the pictures over all of it such as a dimmer or a backdrop, let through.
  float seeThrough = 1.f;
};

Look LookOf(const BaseWindow& window) {
  const Rect whole = playtest::ScreenBounds(window.GetGameObject()).Expanded(-1.f);
  Look look{.window = &window};
  for (const Transform* child : window.GetTransform().Children()) {
    const GameObject& part = child->GetGameObject();
    if (!playtest::IsVisible(part)) continue;
    if (part.GetComponent<Image>() && playtest::ScreenBounds(part).Intersection(whole) == whole) {
      look.seeThrough *= 1.f - playtest::Opacity(part);
    } else {
      look.frame = look.hasFrame ? look.frame.Union(playtest::ScreenBounds(part)) : playtest::ScreenBounds(part);
      look.hasFrame = true;
    }
  }
  return look;
}

/// What the windows over another one may let through of it: little of a pop-up, which would read as a second window,
/// and some of a screen, from which a pop-up came, as of the map. Even a glimpse of a pop-up is too much where it
/// sticks out round the frames over it: its outline reads as a second window.
constexpr float PopupShowing = 0.1f;
constexpr float ScreenShowing = 0.5f;
constexpr float PopupGlimpse = 0.02f;
/// Screen pixels by which a frame beneath may stick out without showing: the rounding of a layout.
constexpr float FrameTolerance = 2.f;

/// Whether the frames over a window hide all of its own.
bool Holds(const std::optional<Rect>& framesOver, const Rect& frame) {
  if (!framesOver) return false;
  const Rect room = framesOver->Expanded(FrameTolerance);
  return room.Contains(frame.min) && room.Contains(frame.max);
}

/// Only one window shows at a time: whatever lies beneath it is hidden, or behind a dimmer.
void CheckThatOneWindowShows() {
  static Ref<MetaGameWindowParent> parent;
  if (!parent && Scenes::Find(IdContainer::SceneNames::MetagameScene)) {
    parent = Scenes::FindComponent<MetaGameWindowParent>();
  }
  if (!parent) return;

  std::vector<Look> looks;
  for (const Transform* child : parent->GetTransform().Children()) {
    const auto* window = child->GetComponent<BaseWindow>();
    if (window && playtest::IsVisible(window->GetGameObject())) looks.push_back(LookOf(*window));
  }
  std::ranges::stable_sort(looks, {}, [](const Look& look) { return look.window->OrderingCanvas().SortingOrder(); });

  if (looks.empty()) return;
  float seeThrough = looks.back().seeThrough;
  std::optional<Rect> framesOver;
  for (const Look& look : looks | std::views::reverse) {
    if (&look != &looks.back() && look.hasFrame) {
      const bool isPopup = look.seeThrough > 0.f;
      if (seeThrough > (isPopup ? PopupShowing : ScreenShowing)) {
        throw playtest::Failure("{:.0f} % of the {} window shows through the {} window over it", seeThrough * 100.f,
                                look.window->Name(), looks.back().window->Name());
      }
      if (isPopup && seeThrough > PopupGlimpse && !Holds(framesOver, look.frame)) {
        throw playtest::Failure("the {} window shows round the {} window over it, through {:.0f} % of a dimmer",
                                look.window->Name(), looks.back().window->Name(), seeThrough * 100.f);
      }
    }
    if (look.hasFrame) framesOver = framesOver ? framesOver->Union(look.frame) : look.frame;
    if (&look != &looks.back()) seeThrough *= look.seeThrough;
  }
}

RUN_AT_START(playtest::FrameChecks::Add(&CheckThatOneWindowShows));

/// The bars over the meta game's windows, at the top and at the foot of the screen.
constexpr std::array<std::string_view, 2> Bars{"Resource Panel", "Main Menu/Bar"};
/// A bar this opaque hides what passes beneath it, and a picture this faint shows nothing.
constexpr float OpaqueBar = 0.9f;
constexpr float FaintPicture = 0.05f;

/// A list of the window in front slides under a bar only where the bar hides it: a see-through bar over the list's
/// cards reads as lying among them. The list ends, or fades out, before such a bar.
void CheckThatListsPassUnderOpaqueBars() {
  const auto* parent =
      Scenes::Find(IdContainer::SceneNames::MetagameScene) ? Scenes::FindComponent<MetaGameWindowParent>() : nullptr;
  if (!parent) return;
  const BaseWindow* front = nullptr;
  for (const Transform* child : parent->GetTransform().Children()) {
    const auto* window = child->GetComponent<BaseWindow>();
    if (!window || !playtest::IsVisible(window->GetGameObject())) continue;
    if (!front || window->OrderingCanvas().SortingOrder() >= front->OrderingCanvas().SortingOrder()) front = window;
  }
  if (!front) return;
  for (const std::string_view name : Bars) {
    const GameObject* bar = playtest::FindVisible(name);
    if (!bar || playtest::Opacity(*bar) >= OpaqueBar) continue;
    const Rect under = playtest::ScreenBounds(*bar).Expanded(-1.f);
    for (const ScrollView* list : front->GetComponentsInChildren<ScrollView>()) {
      // A list within another one is judged with the outer one, which clips it.
      const Transform* above = list->GetTransform().Parent();
      if (!playtest::IsVisible(list->GetGameObject()) ||
          (above && above->GetGameObject().GetComponentInParent<ScrollView>())) {
        continue;
      }
      const Rect shared = playtest::ScreenBounds(list->GetGameObject()).Intersection(under);
      if (shared.IsEmpty()) continue;
      for (const Graphic* graphic : list->Content().GetGameObject().GetComponentsInChildren<Graphic>()) {
        const GameObject& part = graphic->GetGameObject();
        if (playtest::Opacity(part) < FaintPicture || !playtest::IsVisible(part) ||
            !playtest::ScreenBounds(part).Overlaps(shared)) {
          continue;
        }
        throw playtest::Failure("{} shows under the see-through {}, {:.0f} % opaque", part.Path(), bar->Path(),
                                playtest::Opacity(*bar) * 100.f);
      }
    }
  }
}

RUN_AT_START(playtest::FrameChecks::Add(&CheckThatListsPassUnderOpaqueBars));

/// The parts of the map's screen that may lie over its level dots: the buttons at its sides, which the dots pass by as
/// the map scrolls, then the edges of the map's view, which they may pass under: the bars, Play, and the special
/// offers' gifts in their row under the resource panel.
constexpr std::array<std::string_view, 2> SideButtons{"Quests", "Settings Button"};
constexpr std::array<std::string_view, 4> ViewEdges{"Next Level", "Resource Panel", "Main Menu/Bar",
                                                    "special-offer-button"};
/// The buttons over the map.
constexpr std::array<std::string_view, 3> MapButtons{"Quests", "Settings Button", "special-offer-button"};

/// Names a visible level dot that one of those parts covers, and the part.
template <std::size_t Count>
void CheckDotsClearOf(const std::array<std::string_view, Count>& parts) {
  const Rect screen(Vec2(0.f), Vec2(Screen::WindowSize()));
  for (const auto* dot : Scenes::FindComponents<LevelDotController>()) {
    const GameObject& object = dot->GetGameObject();
    const Rect disc = playtest::ScreenBounds(object).Expanded(-1.f);
    if (!playtest::IsVisible(object) || !disc.Overlaps(screen)) continue;
    for (const std::string_view name : parts) {
      for (const GameObject* part : playtest::FindAll(name)) {
        if (!playtest::IsVisible(*part) || !playtest::ScreenBounds(*part).Overlaps(disc)) continue;
        throw playtest::Failure("{} covers dot {}", part->Path(), playtest::ShownText(object));
      }
    }
  }
}

/// Names a piece of the art of the island that holds the dot, its ground, a tree or its monster, that a button over
/// the map covers, and the button.
void CheckIslandClearOfButtons(const LevelDotController& dot) {
  const auto* row = dot.GetGameObject().GetComponentInParent<IslandRowController>();
  const Transform* folder = row ? row->GetTransform().Find("Decoration") : nullptr;
  if (!folder) return;
  const GameObject& decoration = folder->GetGameObject();
  std::vector<const GameObject*> pieces;
  for (const Puppet* puppet : decoration.GetComponentsInChildren<Puppet>()) pieces.push_back(&puppet->GetGameObject());
  for (const SpriteRenderer* sprite : decoration.GetComponentsInChildren<SpriteRenderer>()) {
    if (!sprite->GetGameObject().GetComponentInParent<Puppet>()) pieces.push_back(&sprite->GetGameObject());
  }
  for (const std::string_view name : MapButtons) {
    for (const GameObject* button : playtest::FindAll(name)) {
      if (!playtest::IsVisible(*button)) continue;
      for (const GameObject* piece : pieces) {
        if (!playtest::IsVisible(*piece) || !playtest::ScreenBounds(*button).Overlaps(playtest::DrawnBounds(*piece))) {
          continue;
        }
        throw playtest::Failure("{} covers {}, at rest on dot {}", button->Path(), piece->Path(),
                                playtest::ShownText(dot.GetGameObject()));
      }
    }
  }
}

/// Runs the check with the camera on each level's dot in turn, as the map places it for the level played last, and
/// puts the camera back.
void AtEveryRest(playtest::Harness& game, const std::function<void(const LevelDotController&)>& check) {
  Transform& camera = Camera::Main()->GetTransform();
  const Vec2 rest = camera.Position();
  for (const auto* dot : Scenes::FindComponents<LevelDotController>()) {
    MetaGameServiceField<WorldMapVisualService>()->CameraOnLevelIndex(dot->LevelIndex());
    game.Step();
    check(*dot);
  }
  camera.SetPosition(rest);
  game.Step();
}

}  // namespace

PLAY_COMMAND("expect-dots-clear [SCROLLS]",
             "fails if a button or bar of the map covers a level dot; with SCROLLS, scrolls the map from end to end in "
             "that many steps, and checks the buttons at its sides at each") {
  if (!arguments.HasMore()) {
    CheckDotsClearOf(SideButtons);
    return CheckDotsClearOf(ViewEdges);
  }
  const int scrolls = std::max(2, RoundToInt(arguments.Number()));
  const MetaGameServiceField<CameraService> cameras;
  Transform& camera = Camera::Main()->GetTransform();
  const Vec2 rest = camera.Position();
  for (int scroll = 0; scroll < scrolls; ++scroll) {
    const float share = static_cast<float>(scroll) / static_cast<float>(scrolls - 1);
    camera.SetPosition({rest.x, Lerp(cameras->LowerBound(), cameras->UpperBound(), share)});
    game.Step();
    CheckDotsClearOf(SideButtons);
  }
  camera.SetPosition(rest);
  game.Step();
}

PLAY_COMMAND("expect-dots-clear-at-rest",
             "moves the camera to each level's dot, as the map does for the level played last, and checks there as "
             "expect-dots-clear does") {
  AtEveryRest(game, [](const LevelDotController&) {
    CheckDotsClearOf(SideButtons);
    CheckDotsClearOf(ViewEdges);
  });
}

PLAY_COMMAND(
    "expect-islands-clear-at-rest",
    "moves the camera to each level's dot, as expect-dots-clear-at-rest does, and fails if a button over the map "
    "covers a piece of the art of the island that the camera rests on: its ground, a tree, its monster") {
  AtEveryRest(game, &CheckIslandClearOfButtons);
}

PLAY_COMMAND("open-window ID [UNIT|GUID]", "pushes a window of the meta game, for that building or item") {
  const WindowID id = WindowNamed(arguments.Word());
  if (!arguments.HasMore()) {
    WindowExtensions::Open(WindowData(id, RequestType::Push));
  } else if (id == WindowID::UpgradeDetailsWindow) {
    WindowExtensions::Open(UpgradeDetailData(id, RequestType::Push, arguments.Word()));
  } else if (id == WindowID::UnlockBuilding) {
    WindowExtensions::Open(UnlockBuildingWindowData(id, RequestType::Push, arguments.Word()));
  } else {
    WindowExtensions::Open(ItemGuidWindowData(id, RequestType::Push, arguments.Word()));
  }
}

PLAY_COMMAND("until-window ID [SECONDS]", "waits for a window of the meta game to be the current one") {
  const WindowID id = WindowNamed(arguments.Word());
  const float patience = arguments.NumberOr(10.f);
  for (float waited = 0.f; CurrentWindow() != id; waited += 0.1f) {
    if (waited > patience) throw playtest::Failure("The current window is {}", EnumName(CurrentWindow()));
    game.Wait(0.1f);
  }
}

PLAY_COMMAND("go-to-window ID", "finds the way to a window of the meta game by taps, from wherever the game is") {
  playtest::Navigation::GoTo(game, WindowNamed(arguments.Word()));
}

PLAY_COMMAND("leave-window", "taps the current window's way out: its close button, its one button on, or the Map tab") {
  playtest::Navigation::Leave(game);
}

PLAY_COMMAND("expect-volume Sfx|BackgroundMusic LEVEL", "checks a channel's saved level, from 0 to 1") {
  const float level = std::stof(SettingsService::GetValue(arguments.Word() + "_Master_Level", "1"));
  if (std::abs(level - arguments.Number()) > 0.01f) throw playtest::Failure("The level is {}", level);
}

PLAY_COMMAND("expect-counter WALLET", "checks that the resource panel holds nothing of a currency back") {
  const std::string walletId = arguments.Word();
  for (const auto* counter : Scenes::FindComponents<CurrencyDisplayController>()) {
    if (counter->Name() != walletId) continue;
    if (counter->BalanceToShow() == WalletExtensions::GetCurrencyAmount(walletId)) return;
    throw playtest::Failure("The counter stands at {}", counter->BalanceToShow());
  }
  throw playtest::Failure("No counter shows {}", walletId);
}
