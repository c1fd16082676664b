#include "app/ids/IdContainer.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "metagame/camera/CameraService.h"
#include "metagame/resource_panel/CurrencyDisplayController.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "metagame/world_map/LevelDots.h"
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
      look.hasFrame = true;
    }
  }
  return look;
}

/// What the windows over another one may let through of it: little of a pop-up, which would read as a second window,
/// and some of a screen, from which a pop-up came, as of the map.
constexpr float PopupShowing = 0.1f;
constexpr float ScreenShowing = 0.5f;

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
  for (const Look& look : looks | std::views::reverse | std::views::drop(1)) {
    const bool isPopup = look.seeThrough > 0.f;
    if (look.hasFrame && seeThrough > (isPopup ? PopupShowing : ScreenShowing)) {
      throw playtest::Failure("{:.0f} % of the {} window shows through the {} window over it", seeThrough * 100.f,
                              look.window->Name(), looks.back().window->Name());
    }
    seeThrough *= look.seeThrough;
  }
}

RUN_AT_START(playtest::FrameChecks::Add(&CheckThatOneWindowShows));

/// The parts of the map's screen that may lie over its level dots: the buttons at its sides, then the edges of the
/// map's view.
constexpr std::array<std::string_view, 3> SideButtons{"Quests", "special-offer-button", "Settings Button"};
constexpr std::array<std::string_view, 3> ViewEdges{"Next Level", "Resource Panel", "Main Menu/Bar"};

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
  Transform& camera = Camera::Main()->GetTransform();
  const Vec2 rest = camera.Position();
  const auto dotCount = static_cast<int>(Scenes::FindComponents<LevelDotController>().size());
  for (int index = 0; index < dotCount; ++index) {
    MetaGameServiceField<WorldMapVisualService>()->CameraOnLevelIndex(index);
    game.Step();
    CheckDotsClearOf(SideButtons);
    CheckDotsClearOf(ViewEdges);
  }
  camera.SetPosition(rest);
  game.Step();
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
