#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

/// A scene change was accepted; its fade has not begun yet.
struct SceneChangeStartedEvent {};

/// A scene that makes way for another has begun to unload.
struct SceneUnloadStartedEvent {
  std::string UnloadedSceneName;
};

/// The new scene is loaded and active.
struct SceneChangeEndEvent {
  std::string LoadedSceneName;
};

}  // namespace sdk
