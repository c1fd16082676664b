#include "metagame/windows/BaseWindow.h"

#include <algorithm>
#include <set>

#include "app/sound/SoundService.h"
#include "app/ui/ButtonController.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(MapWindow, WindowDimmer);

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

/// A window's button does what a field that names it wires it to, what its subclass does (closing the window, say), or
/// what the code does with its buttonId: a plain one with none of these, as a frame's close button that a window kept
/// without wiring, does nothing when tapped. It is told at the window that keeps it.
void CheckWindowButtonsAreWired() {
  std::set<std::string> faults;
  for (const BaseWindow* window : Scenes::FindWrittenComponents<BaseWindow>()) {
    const Transform& root = window->GetTransform();
    for (const app::ButtonController* button :
         window->GetGameObject().GetComponentsInChildren<app::ButtonController>(/*includeInactive=*/true)) {
      if (typeid(*button) != typeid(app::ButtonController) || !button->ButtonId().empty() ||
          TreeLoader::IsNamedByAField(button->GetGameObject())) {
        continue;
      }
      std::vector<std::string_view> steps;
      for (const Transform* at = &button->GetTransform(); at && at != &root; at = at->Parent())
        steps.push_back(at->Name());
      std::ranges::reverse(steps);
      const std::string written = Assets::WhereWritten(window->GetGameObject());
      faults.insert(
          fmt::format("{}{}{}: a button that does nothing when tapped: no field names it, it has no "
                      "buttonId, and it is a plain ButtonController; take it back with null, or wire it, as "
                      "a CloseButtonController",
                      written, written.find(": ") == std::string::npos ? ": " : ".", fmt::join(steps, ".")));
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckWindowButtonsAreWired);

}  // namespace metagame
