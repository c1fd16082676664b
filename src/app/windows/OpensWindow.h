#pragma once

#include "app/windows/WindowID.h"

namespace app {

class ButtonController;

/// A component whose button opens one window, which its code names, not a field of the button: a tap on the button
/// leads there.
struct IOpensWindowOnClick {
  virtual ~IOpensWindowOnClick() = default;
  virtual const ButtonController* OpeningButton() const = 0;
  virtual WindowID OpenedWindow() const = 0;
};

}  // namespace app
