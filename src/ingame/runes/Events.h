#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class RuneConfig;

/// The hero has received a rune, or has put his into a building.
struct HeroRuneCarryStatusChangedEvent {
  bool IsCarrying() const { return RuneConfig != nullptr; }

  const ingame::RuneConfig* RuneConfig = nullptr;
};

}  // namespace ingame
