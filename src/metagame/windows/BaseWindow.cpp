#include "metagame/windows/BaseWindow.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "app/sound/SoundService.h"
#include "app/ui/ButtonController.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(MapWindow, WindowDimmer);

// A window's template is the window of its id.
ENUM_NAMES_ASSETS(WindowID, [](const Object& asset) -> std::optional<std::int64_t> {
  const auto* root = dynamic_cast<const GameObject*>(&asset);
  const BaseWindow* window = root ? root->GetComponent<BaseWindow>() : nullptr;
  if (!window) return std::nullopt;
  return static_cast<std::int64_t>(window->WindowId());
});

void WindowDimmer::Deepen(bool isOverPopup) {
  Image& image = *GetComponent<Image>();
  if (!_alpha) _alpha = image.Alpha();
  image.SetAlpha(isOverPopup ? std::max(*_alpha, deepAlpha) : *_alpha);
}

void BaseWindow::OnCreate() {
  _dimmer = GetComponentInChildren<WindowDimmer>(/*includeInactive=*/true);
  if (orderingCanvas) return;
  Logger::LogError(this, "No Sorting Group found on window " + Name());
  orderingCanvas = GetComponent<Canvas>();
}

void BaseWindow::DeepenDimmer(bool isOverPopup) const {
  if (_dimmer) _dimmer->Deepen(isOverPopup);
}

void BaseWindow::Open(const IWindowData& windowData) {
  SetUpCloseButton();
  OnOpen(windowData);
  SetActive(true);
  ForceUpdateLayoutRebuild();
  OnOpened();
  if (playOnOpenedSound) AppServiceField<SoundService>()->PlayUniqueSound(onOpenedSoundId);
  _windowState = WindowState::Open;
}

void BaseWindow::Close() {
  OnClose();
  SetActive(false);
  _windowState = WindowState::Closed;
}

void BaseWindow::Hide() {
  if (!IsOpen()) return Logger::LogError(this, "trying to hide a non open window");
  SetActive(false);
  _windowState = WindowState::Hidden;
}

void BaseWindow::ForceUpdateLayoutRebuild() { RebuildLayout(GetTransform()); }

void BaseWindow::SetUpCloseButton() {
  if (!closeButtonController) return;
  closeButtonController->SetActive(true);
  closeButtonController->SetOnClick({this, &BaseWindow::CloseCurrentWindow}, WindowId());
}

namespace {

/// The file in which an object was written, from where it was written ("templates/ui/window.json: Frame").
std::string_view FileOf(std::string_view written) { return written.substr(0, written.find(".json")); }

/// Whether an object written at `place` is in the tree below `at`.
bool HoldsWrittenAt(const Transform& at, std::string_view place) {
  if (Assets::WhereWritten(at.GetGameObject()) == place) return true;
  return std::ranges::any_of(at.Children(), [&](const Transform* child) { return HoldsWrittenAt(*child, place); });
}

/// A window's button does what a field that names it wires it to, what its subclass does (closing the window, say), or
/// what the code does with its buttonId: a plain one with none of these, as a frame's close button that a window kept
/// without wiring, does nothing when tapped. It is told at the window that keeps it; but where it came with an object
/// that a base of the windows wrote, and every window that takes that object keeps it alike, once at that object.
void CheckWindowButtonsAreWired() {
  const std::string message =
      "a button that does nothing when tapped{}: no field names it, it has no buttonId, and it is a plain "
      "ButtonController; take it back with null, or wire it, as a CloseButtonController";
  struct Unwired {
    std::string fault;
    /// The places of the objects of its path that the window takes from another file, innermost first, each with the
    /// path below it.
    std::vector<std::pair<std::string, std::string>> fromBases;
  };
  std::vector<Unwired> unwired;
  std::map<std::pair<std::string, std::string>, std::set<std::string>> keptFromBases;
  const std::vector<const BaseWindow*> windows = Scenes::FindWrittenComponents<BaseWindow>();
  for (const BaseWindow* window : windows) {
    const Transform& root = window->GetTransform();
    const std::string written = Assets::WhereWritten(window->GetGameObject());
    for (const app::ButtonController* button :
         window->GetGameObject().GetComponentsInChildren<app::ButtonController>(/*includeInactive=*/true)) {
      if (typeid(*button) != typeid(app::ButtonController) || !button->ButtonId().empty() ||
          TreeLoader::IsNamedByAField(button->GetGameObject())) {
        continue;
      }
      std::vector<std::string_view> steps;
      std::vector<std::pair<std::string, std::size_t>> bases;
      for (const Transform* at = &button->GetTransform(); at && at != &root; at = at->Parent()) {
        steps.push_back(at->Name());
        if (const std::string place = Assets::WhereWritten(at->GetGameObject());
            !place.empty() && FileOf(place) != FileOf(written)) {
          bases.emplace_back(place, steps.size() - 1);
        }
      }
      std::ranges::reverse(steps);
      Unwired& fault =
          unwired.emplace_back(fmt::format("{}{}{}: {}", written, written.find(": ") == std::string::npos ? ": " : ".",
                                           fmt::join(steps, "."), fmt::format(fmt::runtime(message), "")));
      for (const auto& [base, belowBase] : bases) {
        fault.fromBases.emplace_back(base, fmt::format("{}", fmt::join(std::span(steps).last(belowBase), ".")));
        keptFromBases[fault.fromBases.back()].insert(written);
      }
    }
  }
  // Told at the innermost base that just the windows which keep the button idle take: the file that wrote the button,
  // unless windows that wire it take that file too.
  std::set<std::string> faults;
  for (const Unwired& fault : unwired) {
    std::string told = fault.fault;
    for (const auto& fromBase : fault.fromBases) {
      const std::set<std::string>& kept = keptFromBases.at(fromBase);
      if (kept.size() < 2) continue;
      std::set<std::string> taking;
      for (const BaseWindow* window : windows) {
        if (HoldsWrittenAt(window->GetTransform(), fromBase.first))
          taking.insert(Assets::WhereWritten(window->GetGameObject()));
      }
      if (taking != kept) continue;
      const auto& [base, below] = fromBase;
      told = fmt::format("{}{}{}: {}", base, below.empty() ? "" : ".", below,
                         fmt::format(fmt::runtime(message),
                                     fmt::format(" in each window that takes it, {}", fmt::join(taking, ", "))));
      break;
    }
    faults.insert(std::move(told));
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// What a screen's covers may let through of the one beneath, as a pop-up shows it through its dimmer.
constexpr float ScreenShowing = 0.5f;

/// What the pictures below `at`, whose rect is `room`, let through of all of `whole`: a backdrop lets nothing through,
/// and neither does one inside a child that stretches over the whole. The window's rect is taken as the reference
/// screen's, since the window stretches over the screen.
float SeeThrough(const Transform& at, const Rect& room, const Rect& whole) {
  float seeThrough = 1.f;
  for (const Transform* child : at.Children()) {
    const RectTransform* rect = child->AsRect();
    if (!rect || !child->GetGameObject().IsActiveSelf()) continue;
    const Rect placed{room.min + room.Size() * rect->AnchorMin() + rect->OffsetMin(),
                      room.min + room.Size() * rect->AnchorMax() + rect->OffsetMax()};
    if (!placed.Expanded(0.5f).Contains(whole.min) || !placed.Expanded(0.5f).Contains(whole.max)) continue;
    if (const Image* image = child->GetComponent<Image>(); image && image->IsEnabled())
      seeThrough *= 1.f - image->Alpha();
    seeThrough *= SeeThrough(*child, placed, whole);
  }
  return seeThrough;
}

float SeeThrough(const GameObject& window) {
  const Rect whole{Vec2(0.f), Screen::ReferenceSize};
  return SeeThrough(window.GetTransform(), whole, whole);
}

/// A window that is no pop-up hides what lies beneath it behind a picture over all of it, as a backdrop, or the other
/// windows and the map show through it. One whose backdrop was made of a template of another kind, as a counter, is
/// told at that "extends".
void CheckScreensCoverWhatLiesBeneath() {
  for (const BaseWindow* window : Scenes::FindWrittenComponents<BaseWindow>()) {
    if (window->IsPopup() || dynamic_cast<const MapWindow*>(window) ||
        SeeThrough(window->GetGameObject()) <= ScreenShowing)
      continue;
    const std::string need = fmt::format(
        "{} is a window that is no pop-up, but no picture covers all of it, as a backdrop: what lies beneath shows "
        "through",
        window->GetGameObject().Name());
    TreeLoader::ThrowIfMadeOfAnotherKind(
        window->GetGameObject(), [](GameObject& restored) { return SeeThrough(restored) <= ScreenShowing; }, need);
    throw LocatedError(Assets::WhereWritten(window->GetGameObject()), need);
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckWindowButtonsAreWired);
REGISTER_CONTENT_CHECK(CheckScreensCoverWhatLiesBeneath);

}  // namespace metagame
