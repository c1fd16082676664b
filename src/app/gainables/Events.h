#pragma once

#include "sdk/events/EventBus.h"
#include "sdk/id/HashedKey.h"

namespace app {

/// Asks for one chest to be opened.
struct GainChestRequestEvent {
  HashedKey ChestId;
};

/// Asks to add to a kind of objective points.
struct GainObjectivePointsEvent {
  std::string ObjectivePointsId;
  int Amount = 0;
};

}  // namespace app
