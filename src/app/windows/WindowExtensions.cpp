/*
 * Passes requests for windows, tabs and bars on to two meta-game services. Each function first
 * tests whether its service is initialized; if not, the request is dropped, not kept for later.
 */
#include "app/windows/WindowExtensions.h"

#include "metagame/main_menu/MainMenuService.h"
#include "metagame/windows/MetaGameWindowsService.h"

namespace app {
namespace {

const MetaGameServiceField<metagame::MetaGameWindowsService> windowsService;
const MetaGameServiceField<metagame::MainMenuService> mainMenuService;

}  // namespace

void WindowExtensions::Open(WindowRequest windowData) {
  if (windowsService.IsInitialized()) windowsService->OnOpenWindowRequest(std::move(windowData));
}

void WindowExtensions::Close() {
  if (windowsService.IsInitialized()) windowsService->CloseCurrentWindow(/*isChange=*/false);
}

void MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton buttonType, WindowRequest windowData) {
  if (mainMenuService.IsInitialized()) mainMenuService->SetCurrentlySelectedButton(buttonType, std::move(windowData));
}

// Only the resource panel heeds the animated flag; for the main menu it has no effect.
void MainMenuExtensions::SetVisibility(Panel panel, bool visible, bool animated) {
  if (!mainMenuService.IsInitialized()) return;
  switch (panel) {
    case Panel::MainMenu: return mainMenuService->SetMainMenuVisible(visible);
    case Panel::Resources: return mainMenuService->SetResourcePanelVisible(visible, animated);
  }
  // Reached only by a value outside the enum, since both panels return above. Without an
  // initialized service even such a value passes silently.
  throw std::out_of_range("panel");
}

Transform* MainMenuExtensions::GetMainMenuButtonTransform(MainMenuButton button) {
  return mainMenuService.IsInitialized() ? mainMenuService->GetButtonTransform(button) : nullptr;
}

}  // namespace app
