#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

enum class LoadedAdType { Rewarded };

/// A video is ready to be shown.
struct AdLoadedEvent {
  sdk::LoadedAdType LoadedAdType = sdk::LoadedAdType::Rewarded;
};

/// A video has come up, and the game is paused.
struct AdShowStartedEvent {};

/// A video was closed, watched to its end or not, and the game runs again.
struct AdShowEndedEvent {};

/// A rewarded video has been watched to its end.
struct AdWatchedEvent {};

}  // namespace sdk
