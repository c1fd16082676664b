#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class IObjective;

struct ObjectiveStartEvent {
  const IObjective* Objective = nullptr;
};

struct ObjectiveCompleteEvent {
  const IObjective* Objective = nullptr;
};

struct ObjectiveSkipEvent {
  const IObjective* Objective = nullptr;
};

}  // namespace ingame
