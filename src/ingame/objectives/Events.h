#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class IObjective;

/// A level's objective has begun.
struct ObjectiveStartEvent {
  const IObjective* Objective = nullptr;
};

/// A level's objective has been met.
struct ObjectiveCompleteEvent {
  const IObjective* Objective = nullptr;
};

/// A level's objective has been given up.
struct ObjectiveSkipEvent {
  const IObjective* Objective = nullptr;
};

}  // namespace ingame
