#pragma once

#include "app/windows/WindowID.h"
#include "sdk/events/EventBus.h"

namespace app {

/// The meta-game scene has started, and its first tab or its resume prompt has been chosen.
struct MetaGameStartedEvent {};

/// The window is open and current.
struct WindowOpenedEvent {
  WindowID WindowId = WindowID::None;
};

/// The window is closed, and the one beneath it, if any, is current again.
struct WindowClosedEvent {
  WindowID WindowId = WindowID::None;
};

}  // namespace app
