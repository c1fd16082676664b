/*
 * Moves the selection from one main menu tab to another and passes visibility on to the two bars.
 * Tabs and bars are looked up in the scene on first use and kept, and a lookup that finds nothing
 * is tried again on the next call.
 */
#include "metagame/main_menu/MainMenuService.h"

#include "metagame/main_menu/MainMenuControllers.h"
#include "metagame/resource_panel/ResourcePanelController.h"

namespace metagame {

REGISTER_TYPE(MainMenuService);

void MainMenuService::SetCurrentlySelectedButton(MainMenuButton value, WindowRequest windowData) {
  // A request for the tab that is already selected ends here, so its windowData opens nothing.
  if (value == _currentlySelectedButton) return;

  if (MainMenuButtonController* former = FindTab(_currentlySelectedButton)) {
    Bar()->Collapse(*former);
    former->Deselect();
  }
  if (MainMenuButtonController* tab = FindTab(value)) {
    Bar()->MoveHighlight(*tab);
    tab->Select(std::move(windowData));
  }
  // Assigned last, as the former tab is looked up by the old value. While Select opens the window,
  // CurrentlySelectedButton still gives the former entry.
  _currentlySelectedButton = value;
}

void MainMenuService::SetMainMenuVisible(bool isVisible) {
  if (Bar()) Bar()->SetVisible(isVisible);
}

void MainMenuService::SetResourcePanelVisible(bool isVisible, bool animated) {
  if (!_resourcePanelController) _resourcePanelController = Scenes::FindComponent<ResourcePanelController>();
  if (_resourcePanelController) _resourcePanelController->SetVisible(isVisible, animated);
}

Transform* MainMenuService::GetButtonTransform(MainMenuButton button) {
  const MainMenuButtonController* tab = FindTab(button);
  return tab ? &tab->CenterTransform() : nullptr;
}

// Runs on both Initialize and Dispose, so the next call searches the scene for its tabs and bar.
void MainMenuService::ResetBackingFields() {
  _mainMenuButtonDictionary.clear();
  _mainMenuPanelController = nullptr;
  _currentlySelectedButton = MainMenuButton::None;
}

MainMenuButtonController* MainMenuService::FindTab(MainMenuButton button) {
  if (_mainMenuButtonDictionary.empty()) {
    for (auto* tab : Scenes::FindComponents<MainMenuButtonController>())
      _mainMenuButtonDictionary[tab->ButtonType()] = tab;
  }
  const auto found = _mainMenuButtonDictionary.find(button);
  return found != _mainMenuButtonDictionary.end() ? found->second.Get() : nullptr;
}

MainMenuPanelController* MainMenuService::Bar() {
  if (!_mainMenuPanelController) _mainMenuPanelController = Scenes::FindComponent<MainMenuPanelController>();
  return _mainMenuPanelController;
}

}  // namespace metagame
