/*
 * Keeps the main menu's selection and caches the scene's tabs and bars, so that callers can name a
 * tab by its entry without a reference into the scene.
 */
#pragma once

#include "app/services/ServiceField.h"
#include "app/windows/WindowData.h"

namespace metagame {

class MainMenuButtonController;
class MainMenuPanelController;
class ResourcePanelController;

/// Knows the tabs and the selected one, and shows or hides the two bars. Reach it through MainMenuExtensions.
class MainMenuService final : public BaseService, public IMetaGameService {
 public:
  MainMenuButton CurrentlySelectedButton() const { return _currentlySelectedButton; }
  void SetCurrentlySelectedButton(MainMenuButton value, WindowRequest windowData);

  void SetMainMenuVisible(bool isVisible);
  void SetResourcePanelVisible(bool isVisible, bool animated);
  // Null when the scene has no tab for the entry.
  Transform* GetButtonTransform(MainMenuButton button);

 private:
  void Initialize() override { ResetBackingFields(); }
  void Dispose() override { ResetBackingFields(); }
  void ResetBackingFields();
  MainMenuButtonController* FindTab(MainMenuButton button);
  MainMenuPanelController* Bar();

  // Empty means not searched yet or nothing found, and FindTab then searches again. Of two tabs
  // with one entry, the one found later stays.
  std::map<MainMenuButton, Ref<MainMenuButtonController>> _mainMenuButtonDictionary;
  MainMenuButton _currentlySelectedButton = MainMenuButton::None;
  Ref<MainMenuPanelController> _mainMenuPanelController;
  Ref<ResourcePanelController> _resourcePanelController;
};

}  // namespace metagame
