#pragma once

#include "app/ui/ButtonController.h"
#include "app/windows/WindowID.h"

namespace app {

/// A window's close button. Its id is the window's followed by "Close".
class CloseButtonController final : public ButtonController {
 public:
  using ButtonController::SetOnClick;
  void SetOnClick(Callback<> onClick, WindowID windowID);
};

/// The surface behind a window: a tap on it closes the current window.
class BackgroundAsCloseButton final : public ButtonController {
  void OnEnable() override;
};

/// Pushes one fixed window.
class PushDefaultWindowButton final : public ButtonController {
  void OnStart() override;

  WindowID windowID = WindowID::None;

  FIELDS_WITH(ButtonController, windowID)
};

}  // namespace app
