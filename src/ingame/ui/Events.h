#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class BaseInGameUiWindow;

enum class IngameWindowId {
  None,
  WaveRewardWindow,
  InGameLevelLostWindow,
  InGameLevelWonWindow,
  BuildTimeWindow,
  PauseWindow,
  ReviveWindow,
};

/// Asks for every in-level window that answers to this id.
struct InGameUiWindowRequestEvent {
  ingame::IngameWindowId IngameWindowId = ingame::IngameWindowId::None;
};

/// A window is active and interactive, and begins to fade in.
struct InGameUiWindowOpenedEvent {
  Ref<BaseInGameUiWindow> OpenedWindowInstance;
};

/// A window has faded out. It is deactivated once the handlers have run.
struct InGameUiWindowClosedEvent {
  Ref<BaseInGameUiWindow> ClosedWindowInstance;
};

}  // namespace ingame
