#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {
class UnitController;
}

namespace app {

/// The unit is inactive and back in its pool.
struct UnitReturnedBackToPoolEvent {
  Ref<ingame::UnitController> Unit;
};

}  // namespace app
