#pragma once

#include "app/windows/WindowData.h"

/// How the rest of the game opens and closes the meta game's windows. Outside the meta game nothing happens.
///
///     WindowExtensions::Open(WindowData(WindowID::Settings, RequestType::Push));
namespace app::WindowExtensions {

void Open(WindowRequest windowData);

template <std::derived_from<IWindowData> T>
void Open(T windowData) {
  Open(std::make_shared<const T>(std::move(windowData)));
}

/// Closes whichever window is current.
void Close();

}  // namespace app::WindowExtensions

/// How the rest of the game reaches the tab bar and the resource panel.
namespace app::MainMenuExtensions {

/// Opens the request, or without one the tab's own window. The tab that is selected already opens nothing.
void SelectMainMenuAndOpenWindow(MainMenuButton buttonType, WindowRequest windowData = {});

template <std::derived_from<IWindowData> T>
void SelectMainMenuAndOpenWindow(MainMenuButton buttonType, T windowData) {
  SelectMainMenuAndOpenWindow(buttonType, std::make_shared<const T>(std::move(windowData)));
}

void SetVisibility(Panel panel, bool visible, bool animated);
inline void ShowMainMenu() { SetVisibility(Panel::MainMenu, true, true); }
inline void HideMainMenu() { SetVisibility(Panel::MainMenu, false, true); }
inline void ShowResourcePanel(bool animated) { SetVisibility(Panel::Resources, true, animated); }
inline void HideResourcePanel(bool animated) { SetVisibility(Panel::Resources, false, animated); }

/// The centre of a tab, for things that fly into it; null when there is no such tab.
Transform* GetMainMenuButtonTransform(MainMenuButton button);

}  // namespace app::MainMenuExtensions

namespace app::AdsHelper {

/// Whether the result screen may offer to double the last level's coins for a video.
inline bool CanDoubleCoins = false;

}  // namespace app::AdsHelper
