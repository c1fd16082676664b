#include "metagame/windows/BaseWindow.h"

#include "app/sound/SoundService.h"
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

}  // namespace metagame
