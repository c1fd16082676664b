/*
 * Gives three kinds of button their click actions: one supplied by the caller, two fixed to
 * closing or opening a window.
 */
#include "app/ui/WindowButtons.h"

#include "app/ids/IdContainer.h"
#include "app/windows/WindowExtensions.h"
#include "engine/ui/Controls.h"

namespace app {

REGISTER_TYPE(CloseButtonController, BackgroundAsCloseButton, PushDefaultWindowButton);

void CloseButtonController::SetOnClick(Callback<> onClick, WindowID windowID) {
  SetOnClick(std::move(onClick), EnumName(windowID) + IdContainer::Buttons::Close);
}

void BackgroundAsCloseButton::OnEnable() {
  ButtonController::OnEnable();
  SetOnClick(&WindowExtensions::Close);
}

void PushDefaultWindowButton::OnStart() {
  // Reads windowID at the click, through this, not at start.
  SetOnClick({this, [this] { WindowExtensions::Open(WindowData(windowID, RequestType::Push)); }});
}

}  // namespace app
